/*
 * Drives the chest page through two server exchanges. UpdateOpenChestPanel fills the page and asks
 * for the contents, which GetChestInfoResponse passes to ShowContents. A tap on the open button
 * starts OpeningRoutine, which ends by requesting the reward; GetChestRewardResponse then updates
 * the player's local items and currency and starts the reward popups, and OnOpenChestItemConfirmed
 * brings the button back. ChestData names the chest throughout, mRemaining counts what is left,
 * and mOpening blocks a second opening until the reply.
 */
#include "inventory/open_chest_panel.h"

#include <algorithm>
#include <cmath>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/chest_item_scroll_adapter.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/chest_reward_response.h"
#include "records/web/get_chest_info_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

namespace Routes = QuendraService::WebRoutes;

} // namespace

LobbyManager* OpenChestPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void OpenChestPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    Ref<OpenChestPanel> self(this);
    if (KorvelButton* open = OpenButton.Get())
        open->SetButtonProperties([self] {
            if (OpenChestPanel* p = self.Get()) p->OnOpenChestButtonClicked();
        });
    if (LobbyManager* lobby = Lobby()) lobby->OnChestItemConfirmed.Add(this, &OpenChestPanel::OnOpenChestItemConfirmed);
    if (ChestItemScrollAdapter* list = ContentsList.Get()) list->Init(Lobby());
}

void OpenChestPanel::OnEnable() {
    // Listens for purchases only while enabled; OnDisable removes the same handler, so showing the
    // page repeatedly does not make one purchase count more than once.
    if (LobbyManager* lobby = Lobby()) lobby->ItemBought.Add(this, &OpenChestPanel::OnItemBought);
}

void OpenChestPanel::OnDisable() {
    if (LobbyManager* lobby = Lobby()) lobby->ItemBought.Remove(this, &OpenChestPanel::OnItemBought);
}

void OpenChestPanel::SetRemaining(int count) {
    mRemaining = std::max(0, count);
    if (UI::Text* text = RemainingText.Get()) text->SetText(std::to_string(mRemaining));
    // Needs both a chest and no opening under way, so a purchase made during an opening raises the
    // count without enabling the button.
    if (KorvelButton* open = OpenButton.Get()) open->SetInteractable(mRemaining > 0 && !mOpening);
}

void OpenChestPanel::UpdateOpenChestPanel(const QuendraService::PurchasableItemData& chest) {
    if (!chest.ItemData) return;
    ChestData = chest;
    // Reset before SetRemaining, which reads it to decide on the button.
    mOpening = false;
    if (UI::Text* title = ChestTitle.Get()) title->SetText(Localization::Localize(chest.ItemData->Description));
    int owned = 0;
    if (mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->UserData)
        for (const auto& item : *mWebConnection->PlayerData->UserData->UserItems)
            if (item.ItemData && item.ItemData->ItemId == chest.ItemData->ItemId) {
                owned = item.Amount;
                break;
            }
    SetRemaining(owned);
    LobbyManager* lobby = Lobby();
    // Chips take precedence: prices of 200 chips and 30 gold show 200 with the chip sprite, and
    // gold is shown only when the chip price is 0.
    const bool chips = chest.ChipPrice != 0;
    if (UI::Text* price = TextPrice.Get()) price->SetText(std::to_string(chips ? chest.ChipPrice : chest.GoldPrice));
    if (UI::Image* icon = ImagePriceType.Get(); icon && lobby)
        icon->SetSprite(
            lobby->GetPriceSprite(chips ? QuendraService::PriceType::Chip : QuendraService::PriceType::Gold));
    // Empties the list before the request, so the previous chest's contents do not stand under the
    // new title while the reply is awaited or if it fails.
    ChestItemList.clear();
    ShowContents();
    if (!mWebConnection) return;
    Ref<OpenChestPanel> self(this);
    mWebConnection->PostData(std::string(Routes::GetChestInfo), Json::Write(chest.ItemData->ItemId),
                             [self](const ResponseResult& reply) {
                                 if (OpenChestPanel* p = self.Get()) p->GetChestInfoResponse(reply);
                             });
}

void OpenChestPanel::GetChestInfoResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("OpenChestPanel.GetChestInfoResponse, Status: " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Debug_5);
        return;
    }
    const auto read = Json::Read<QuendraService::GetChestInfoResponse>(reply.Data);
    if (!read.Ok() || !read.Value().ChestItemList) {
        Logger::LogError("OpenChestPanel.GetChestInfoResponse: unreadable contents, the list is kept");
        return;
    }
    ChestItemList = *read.Value().ChestItemList;
    ShowContents();
}

void OpenChestPanel::ShowContents() {
    ChestItemScrollAdapter* list = ContentsList.Get();
    // Pending when there is no list or UpdateItems returns false; OnShown then tries again with
    // the same ChestItemList.
    mContentsPending = !list || !list->UpdateItems(ChestItemList);
}

void OpenChestPanel::OnShown(bool visibleAtBackground) {
    LobbyManager* lobby = Lobby();
    const bool fromInventory =
        lobby && lobby->GetPreviousPanel() && lobby->GetPreviousPanel()->PanelType == PanelType::Inventory;
    if (KorvelButton* open = OpenButton.Get()) open->GetGameObject()->SetActive(fromInventory);
    KorvelPanel::OnShown(visibleAtBackground);
    if (mContentsPending) ShowContents();
}

void OpenChestPanel::OnHide() {
    KorvelPanel::OnHide();
    if (ChestItemScrollAdapter* list = ContentsList.Get()) list->UnloadChestTextures();
    if (KorvelButton* open = OpenButton.Get()) open->GetGameObject()->SetActive(false);
}

void OpenChestPanel::OnOpenChestButtonClicked() {
    KorvelButton* open = OpenButton.Get();
    if (!open || !open->IsInteractable() || mRemaining <= 0 || mOpening) return;
    if (LobbyManager* lobby = Lobby()) lobby->PlaySound(SoundType::MenuClick, true);
    // Set before the routine starts, so further taps are turned away during the shake and the
    // request; GetChestRewardResponse clears it whatever the status.
    mOpening = true;
    open->SetInteractable(false);
    StartCoroutine(OpeningRoutine());
}

Routine OpenChestPanel::OpeningRoutine() {
    // The chest shakes, then settles; the reward request goes out as it ends.
    float elapsed = 0;
    while (elapsed < OpeningSeconds) {
        co_await Wait::NextFrame();
        // Unscaled time, so the shake lasts equally long when the game's time scale is changed or
        // 0.
        elapsed += Time::UnscaledDeltaTime();
        // Swings up to 8 degrees to either side; sin(elapsed * 40) repeats about every 0.157
        // seconds, so 0.6 seconds hold nearly four swings.
        if (UI::Image* chest = ChestImage.Get())
            chest->GetRectTransform()->SetLocalEulerAngles({0, 0, 8.0f * std::sin(elapsed * 40.0f)});
    }
    // The loop can end in mid-swing, near -7.2 degrees at exactly 0.6 seconds, so the chest is set
    // upright.
    if (UI::Image* chest = ChestImage.Get()) chest->GetRectTransform()->SetLocalEulerAngles({0, 0, 0});
    OnOpenChestAnimationCompleted();
}

void OpenChestPanel::OnOpenChestAnimationCompleted() {
    if (!mWebConnection || !ChestData.ItemData) return;
    Ref<OpenChestPanel> self(this);
    mWebConnection->PostData(std::string(Routes::GetChestReward), Json::Write(ChestData.ItemData->ItemId),
                             [self](const ResponseResult& reply) {
                                 if (OpenChestPanel* p = self.Get()) p->GetChestRewardResponse(reply);
                             });
}

void OpenChestPanel::GetChestRewardResponse(const ResponseResult& reply) {
    mOpening = false;
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("ItemDetailPanel.GetChestRewardResponse returned " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Always);
        return;
    }
    const auto read = Json::Read<QuendraService::ChestRewardResponse>(reply.Data);
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    // Negative totals are refused like an unreadable reply. The check comes before the first local
    // change, so a refused reply leaves both items and currency as they were.
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0 || !user) {
        Logger::LogError("OpenChestPanel.GetChestRewardResponse: unreadable reward, nothing changes");
        return;
    }
    const auto& rewards = read.Value();
    auto& items = *user->UserItems;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->ItemData && it->ItemData->ItemId == ChestData.ItemData->ItemId) {
            // An amount of 3 becomes 2; an amount of 1 becomes 0 and the entry is removed. The
            // erase invalidates the iterator, so the loop must break here.
            if (--it->Amount <= 0) items.erase(it);
            break;
        }
    mWebConnection->UpdateUserCurrency(rewards.FinalChips, rewards.FinalGolds);
    const auto lines = rewards.ItemDetailData.value_or(std::vector<QuendraService::ItemDetailData>{});
    if (!lines.empty())
        if (LobbyManager* lobby = Lobby()) {
            Ref<LobbyManager> lobbyRef(lobby);
            // The popups start from the callback of the item request. It may run after this method
            // has returned, so it holds its own copy of the lines and reaches the lobby through a
            // Ref.
            lobby->SendGetUserItemsRequest([lobbyRef, lines] {
                if (LobbyManager* l = lobbyRef.Get()) l->ShowRewards(lines, true, std::nullopt, nullptr);
            });
        }
    // SetRemaining is not used here, as it would enable the button before the rewards have been
    // shown; OnOpenChestItemConfirmed does that when a popup closes.
    mRemaining = std::max(0, mRemaining - 1);
    if (UI::Text* text = RemainingText.Get()) text->SetText(std::to_string(mRemaining));
}

void OpenChestPanel::OnOpenChestItemConfirmed() {
    if (KorvelButton* open = OpenButton.Get()) open->SetInteractable(mRemaining != 0 && !mOpening);
}

} // namespace Quendra
