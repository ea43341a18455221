/*
 * Runs one panel in two modes, switched by mRankGained. In purchase mode the player changes
 * mRankValue, UpdateUI lists the rewards and price of those ranks, and the purchase is posted to
 * the server. In rewards mode, entered through SetKorvelPassUpgradeSettings, OnNextButtonClicked
 * reveals one more reward per press and finally turns the button into a close button. A purchase
 * that earned rewards moves the panel from the first mode to the second. The settings must be in
 * place before UpdateUI runs, and HidePanel puts the panel back in purchase mode.
 */
#include "progression/purchase_rank_and_reward_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/buy_rank_request.h"
#include "records/web/game_data.h"
#include "records/web/purchase_rank_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

using QuendraService::ItemDetailData;
using Popups = ProgressionPopups;

// Does nothing when the reference yields no object, so callers can set texts without checking that
// the layout has them.
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
void Show(const Ref<KorvelButton>& button, bool on) {
    if (KorvelButton* b = button.Get()) b->GetGameObject()->SetActive(on);
}

std::string F(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return Localization::Format(pattern, arguments);
}

} // namespace

// Fills a fixed set of cells from the tail of the list. With 10 items and 4 cells, shown is 4 and
// first is 6, so the cells hold items 6 to 9. With 2 items and 4 cells, first is 0 and the last
// two cells are hidden.
void PurchaseRankAndRewardScrollItemAdapter::UpdateItems(LobbyManager* lobby, const std::vector<ItemDetailData>& items,
                                                         std::function<void(const ItemDetailData&)> onTap) {
    mDatas = items;
    // The newest rewards stay in view: the last cells show the end of the list.
    const std::size_t shown = std::min(items.size(), Cells.size());
    const std::size_t first = items.size() - shown;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        PurchaseRankAndRewardCell& cell = Cells[i];
        if (GameObject* root = cell.Root.Get()) root->SetActive(i < shown);
        // Spare cells are hidden and otherwise left alone, as there is no item to read for them.
        if (i >= shown) continue;
        const ItemDetailData& reward = items[first + i];
        SetText(cell.ItemTitle, KorvelPassItemDetail::GetItemDescription(reward));
        if (UI::Image* rarity = cell.RarityImage.Get(); rarity && lobby)
            rarity->SetSprite(lobby->GetRaritySprite(reward.ItemData ? &*reward.ItemData : nullptr));
        if (UI::Image* image = cell.ItemImage.Get()) {
            // ItemSprite is an optional callback. Without it, or when it finds no picture, the
            // image is disabled so that it doesn't draw without a sprite.
            SpritePtr sprite = ItemSprite ? ItemSprite(Tools::HelperManager::GetItemDetailImageName(reward)) : nullptr;
            image->SetSprite(sprite);
            image->SetEnabled(sprite != nullptr);
        }
        // The handler holds its own copies of the reward and the callback, so it stays valid after
        // the caller's list is gone. The reveal passes a temporary list, which makes this
        // necessary.
        if (KorvelButton* button = cell.ItemButton.Get())
            button->SetButtonProperties([onTap, reward] {
                if (onTap) onTap(reward);
            });
    }
}

void PurchaseRankAndRewardScrollItemAdapter::Clear() {
    mDatas.clear();
    for (PurchaseRankAndRewardCell& cell : Cells)
        if (GameObject* root = cell.Root.Get()) root->SetActive(false);
}

// Gives null when the host is absent or is not a LobbyManager, so callers have to check the
// result.
LobbyManager* PurchaseRankAndRewardPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

PlayerData* PurchaseRankAndRewardPanel::Player() const {
    LobbyManager* lobby = Lobby();
    return lobby ? Popups::Player(*lobby) : nullptr;
}

// Falls back to rank 1 when there is no player data.
int PurchaseRankAndRewardPanel::Rank() const {
    const PlayerData* player = Player();
    return player ? player->Rank() : 1;
}

bool PurchaseRankAndRewardPanel::CheckRankForReward(int previousRank, int currentRank, const PlayerData* player) {
    return KorvelPassRewards::CheckRankForReward(Popups::SeasonOf(player), previousRank, currentRank);
}

// Runs the base setup first, because Lobby() and Player() depend on the host it is given. The
// price per rank is read once here; offline or without game data mRankPrice keeps its value,
// initially 0.
void PurchaseRankAndRewardPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    mIsNextButtonVisible = false;
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->Initialize(Lobby());
    const PlayerData* player = Player();
    if (!WebApiConnection::IsOfflineModeEnabled && player && player->GameData) mRankPrice = player->GameData->RankPrice;
}

// Showing the panel in the background skips UpdateUI, which would reset mRewardIndex and start a
// reveal again from its first reward.
void PurchaseRankAndRewardPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(false);
    if (!visibleAtBackground) UpdateUI();
}

// An item without RankUpData leaves the panel's configuration as it was.
void PurchaseRankAndRewardPanel::ShowPopup(const UI::PopupQueueItem& item) {
    if (item.RankUpData) SetPanelConfiguration(*item.RankUpData);
}

// Prepares the reveal for a pushed rank-up. OldRank 10 and NewRank 13 give a gain of 3, while
// NewRank 8 gives 0. The subtraction is done in 64 bits so that extreme ranks cannot overflow
// before the clamp.
void PurchaseRankAndRewardPanel::SetPanelConfiguration(const QuendraService::RankUpData& rankUpData) {
    // The gain of a push out of all reason is cut to what a purchase could bring (and to none when backwards).
    mRankValue = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{rankUpData.NewRank} - rankUpData.OldRank, 0,
                                                           KorvelPassRewards::MAX_RANKS_AT_ONCE));
    mRankBeforeResponse = rankUpData.OldRank;
    SetKorvelPassUpgradeSettings(rankUpData.OldRank);
}

// Prepares the reveal after a pass offer. The plain offer adds no ranks and the larger one adds
// 25; another offer type keeps the current mRankValue. The start index decides whether the list
// begins at 0, while rankBeforeResponse marks the rank held before the offer.
void PurchaseRankAndRewardPanel::SetKorvelPassUpgradeOfferSettings(int startIndex,
                                                                   QuendraService::ItemOfferType offerType,
                                                                   int rankBeforeResponse) {
    mRankBeforeResponse = rankBeforeResponse;
    if (offerType == QuendraService::ItemOfferType::KorvelPassOffer) mRankValue = 0;
    else if (offerType == QuendraService::ItemOfferType::KorvelPassWith25Ranks) mRankValue = 25;
    SetKorvelPassUpgradeSettings(startIndex);
}

// Switches to rewards mode without drawing anything; UpdateUI must follow. A start index of 0
// marks the pass as new, which makes OnNextButtonClicked list rewards from 0 and not just from the
// rank after the old one.
void PurchaseRankAndRewardPanel::SetKorvelPassUpgradeSettings(int startIndex) {
    mNewInKorvelPass = startIndex == 0;
    Ref<PurchaseRankAndRewardPanel> self(this);
    if (KorvelButton* next = NextButton.Get())
        next->SetButtonProperties([self] {
            if (PurchaseRankAndRewardPanel* p = self.Get()) p->OnNextButtonClicked(p->mNewInKorvelPass);
        });
    SetText(NextText, Popups::UpperKey("ID_NextItem"));
    mIsNextButtonVisible = true;
    mRankGained = true;
}

// Redraws the whole panel for the current mode. In rewards mode it also performs the first reveal,
// so calling it again restarts the sequence at the first reward.
void PurchaseRankAndRewardPanel::UpdateUI() {
    mRewardIndex = 0;
    mCurrentRankPrice = mRankValue * mRankPrice;
    Show(PurchaseRankBottomContainer, !mRankGained);
    Show(KorvelPassUpgradedBottomContainer, mRankGained);
    // A pushed rank-up comes before the stars that make it: the rank reached is the one the gain names.
    const int rank = mRankGained ? std::max(Rank(), mRankBeforeResponse + mRankValue) : Rank();
    if (!mRankGained) {
        // The preview starts one rank above the current one. At rank 4 with mRankValue 3 it covers
        // ranks 5 to 7, and the title reads 4 - 7.
        mItemDetailDataList = KorvelPassRewards::GetRewardItemDetailDataList(Popups::SeasonOf(Player()), false,
                                                                             rank + 1, rank + mRankValue, 0);
        UpdateScrollAdapter(mItemDetailDataList);
        SetText(TitleText,
                F("{0}<color=yellow> {1} - {2}</color>",
                  {Popups::UpperKey("ID_PurchaseRank"), std::to_string(rank), std::to_string(rank + mRankValue)}));
        SetText(DescriptionText,
                F("<color=#ffd800ff>{0}</color>", {Localization::Localize("ID_PurchaseRankDescription")}));
        SetText(PriceText, std::to_string(mCurrentRankPrice));
        SetText(RankText,
                Popups::Upper(F("{0} {1}", {std::to_string(mRankValue), Localization::Localize("ID_KorvelPassRank")})));
        return;
    }
    // Must come after rank and mCurrentRankPrice are computed: with at most one reward to show,
    // this call already resets mRankValue to 1. For an old rank of 10 and a gain of 3, computing
    // the rank afterwards could give 11 in place of 13. The count text below needs the index and
    // total that this call sets.
    OnNextButtonClicked(mNewInKorvelPass);
    // Only a pass owner's pass was upgraded; anyone else climbed the free track.
    const PlayerData* player = Player();
    const bool owner = player && player->UserData && player->UserData->UserSeasonProgressData &&
                       player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    SetText(TitleText, Popups::UpperKey(owner ? "ID_KorvelPassUpgraded" : "ID_SeasonRankUp"));
    SetText(DescriptionText, F("<color=green>{0}</color> <color=#ffd800ff>{1}!</color>",
                               {Popups::UpperKey("ID_YouHaveReachedRank"), std::to_string(rank)}));
    SetText(PriceText, std::to_string(mCurrentRankPrice));
    SetText(RewardCountText, F("{0} {1}/{2}", {Popups::UpperKey("ID_Reward"), std::to_string(mRewardIndex),
                                               std::to_string(mAllRewardItemCount)}));
    // A rank that brought nothing shows the rank reached alone, not a count of no rewards.
    if (UI::Text* count = RewardCountText.Get()) count->GetGameObject()->SetActive(mAllRewardItemCount > 0);
}

// Puts the last entry in the detail pane before filling the cells. During a reveal the list ends
// at the reward just uncovered, so the pane follows each press.
void PurchaseRankAndRewardPanel::UpdateScrollAdapter(const std::vector<ItemDetailData>& list) {
    if (!list.empty()) OnShowItemButtonClicked(list.back());
    Ref<PurchaseRankAndRewardPanel> self(this);
    if (PurchaseRankAndRewardScrollItemAdapter* adapter = PurchaseTierScrollItemAdapter.Get())
        adapter->UpdateItems(Lobby(), list, [self](const ItemDetailData& reward) {
            if (PurchaseRankAndRewardPanel* p = self.Get()) p->OnShowItemButtonClicked(reward);
        });
}

void PurchaseRankAndRewardPanel::OnShowItemButtonClicked(const ItemDetailData& reward) {
    // Rewards are compared by their JSON text, so an equal reward from a rebuilt list counts as
    // the same one and the pane is not filled again.
    if (mPreviousData && Json::Write(*mPreviousData) == Json::Write(reward)) return;
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->FillInfo(reward);
    mPreviousData = reward;
}

// Goes through UpdateUI because the preview, title and price all depend on mRankValue.
void PurchaseRankAndRewardPanel::OnPlusRankButtonClick() {
    mRankValue += 1;
    UpdateUI();
}

void PurchaseRankAndRewardPanel::OnMinusRankButtonClick() {
    // One rank is the smallest purchase, so pressing minus at 1 changes nothing.
    if (mRankValue <= 1) return;
    mRankValue -= 1;
    UpdateUI();
}

// Posts the purchase when the gold covers the price, equality included; otherwise it sends the
// player to a payment popup. The button is hidden first, which prevents a second press while a
// request is running.
void PurchaseRankAndRewardPanel::OnPurchaseRankButtonClicked() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = Player();
    if (!lobby || !player || !player->UserData) return;
    Show(PurchaseButton, false);
    const std::int64_t gold = player->UserData->Gold;
    if (gold >= mCurrentRankPrice) {
        WebApiConnection* web = lobby->GetWebConnection();
        if (!web) return;
        // Blocks input until OnBuyRankResponse releases it on a failed, unreadable or successful
        // reply.
        lobby->EnableBlocker();
        QuendraService::BuyRankRequest request;
        request.Amount = static_cast<std::int16_t>(mRankValue);
        Ref<PurchaseRankAndRewardPanel> self(this);
        web->PostData(std::string(QuendraService::WebRoutes::BuyRanks), Json::Write(request),
                      [self](const ResponseResult& reply) {
                          if (PurchaseRankAndRewardPanel* p = self.Get()) p->OnBuyRankResponse(reply);
                      });
        return;
    }
    const std::string goldWord = Localization::Localize("ID_Gold");
    // Names both the gold held and the gold lacking. With 300 gold and a price of 450, the message
    // carries 300 and 150.
    const std::string message =
        F(Localization::Localize("ID_YouHaveCurrency"),
          {std::to_string(gold), F("<color=#ffff00ff>{0}</color>", {goldWord})}) +
        " " +
        F(Localization::Localize("ID_NeedCurrencyForRanks"), {std::to_string(mCurrentRankPrice - gold), goldWord});
    // The lobby's own payment callback takes precedence; the Shop component is used when that
    // callback is not set.
    if (lobby->OpenPaymentPopup) lobby->OpenPaymentPopup(QuendraService::PriceType::Gold, message, std::nullopt);
    else if (Shop* shop = lobby->GetComponent<Shop>())
        shop->GoToNotEnoughCurrencyPopup(message, QuendraService::PriceType::Gold);
    // No request was sent on this path, so no reply would bring the button back.
    Show(PurchaseButton, true);
}

// Applies the balances the server returned, then either reveals the new rewards or goes back. A
// failed status, an unreadable body or a negative balance leaves currency and stars untouched.
void PurchaseRankAndRewardPanel::OnBuyRankResponse(const ResponseResult& reply) {
    Show(PurchaseButton, true);
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    if (reply.Status != QuendraService::ResponseCode::Success) {
        lobby->DisableBlocker();
        return;
    }
    const auto read = Json::Read<QuendraService::PurchaseRankResponse>(reply.Data);
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0 || read.Value().FinalStars < 0) {
        Logger::LogError("PurchaseRankAndRewardPanel: unreadable rank purchase reply, nothing changes: " +
                         (read.Ok() ? std::string("negative balance") : read.Error()));
        lobby->DisableBlocker();
        return;
    }
    WebApiConnection* web = lobby->GetWebConnection();
    // The old rank has to be read before the stars are updated. Afterwards Rank() gives the new
    // rank, and the reward check would compare it with itself.
    mRankBeforeResponse = Rank();
    web->UpdateUserCurrency(read.Value().FinalChips, read.Value().FinalGolds);
    web->UpdateUserStars(read.Value().FinalStars);
    lobby->UpdateTopBar();
    lobby->SendGetUserItemsRequest();
    lobby->DisableBlocker();
    if (CheckRankForReward(mRankBeforeResponse, Rank(), Player())) {
        // mRankValue still holds the number of ranks bought, so the reveal covers the ranks after
        // mRankBeforeResponse up to that many.
        SetKorvelPassUpgradeSettings(mRankBeforeResponse);
        UpdateUI();
    } else {
        lobby->Back();
    }
}

// Rebuilds the reward list, then shows one entry more than last time. With 3 rewards, the call
// from UpdateUI shows the first, the next press two and the press after that all three; that same
// press sets up closing. An empty list goes straight to closing.
void PurchaseRankAndRewardPanel::OnNextButtonClicked(bool newInKorvelPass) {
    // For an old rank of 4 and a gain of 2, an existing pass lists from 5 to 6, while a new pass
    // lists from 0 to 6.
    const int start = newInKorvelPass ? 0 : mRankBeforeResponse + 1;
    mItemDetailDataList = KorvelPassRewards::GetRewardItemDetailDataList(
        Popups::SeasonOf(Player()), newInKorvelPass, start, mRankBeforeResponse + mRankValue, mRankBeforeResponse);
    mAllRewardItemCount = static_cast<int>(mItemDetailDataList.size());
    if (mRewardIndex < mAllRewardItemCount) {
        UpdateScrollAdapter({mItemDetailDataList.begin(), mItemDetailDataList.begin() + mRewardIndex + 1});
        ++mRewardIndex;
        SetText(RewardCountText, F("{0} {1}/{2}", {Popups::UpperKey("ID_Reward"), std::to_string(mRewardIndex),
                                                   std::to_string(mAllRewardItemCount)}));
    }
    // Past this point everything has been revealed. mRankValue can be reset because the handler
    // set below replaces the one that would rebuild the list from it.
    if (mRewardIndex < mAllRewardItemCount) return;
    mIsNextButtonVisible = false;
    mRankValue = 1;
    Ref<PurchaseRankAndRewardPanel> self(this);
    if (KorvelButton* next = NextButton.Get())
        next->SetButtonProperties([self] {
            PurchaseRankAndRewardPanel* p = self.Get();
            LobbyManager* lobby = p ? p->Lobby() : nullptr;
            if (!lobby) return;
            lobby->Back();
            lobby->SendGetUserDataRequest();
        });
    // Subscribes before the close button can send its request, so that the answer finds a
    // listener.
    WaitForUserData();
    SetText(NextText, Popups::UpperKey("ID_KorvelPassAboutClose"));
}

// Subscribes at most once: a live mSubscribedLobby means a refresh is already awaited.
void PurchaseRankAndRewardPanel::WaitForUserData() {
    LobbyManager* lobby = Lobby();
    if (!lobby || mSubscribedLobby.Get()) return;
    lobby->OnUserDataUpdated.Add(this, &PurchaseRankAndRewardPanel::OnUserDataUpdated);
    mSubscribedLobby = lobby;
}

// Handles one refresh and then unsubscribes. Clearing mSubscribedLobby lets WaitForUserData
// subscribe again later.
void PurchaseRankAndRewardPanel::OnUserDataUpdated() {
    LobbyManager* lobby = mSubscribedLobby.Get();
    if (!lobby) return;
    lobby->OnUserDataUpdated.Remove(this, &PurchaseRankAndRewardPanel::OnUserDataUpdated);
    mSubscribedLobby = nullptr;
    lobby->UpdateTopBar();
    mIsTopBarUpdated = true;
}

// Returns the panel to purchase mode with one rank selected.
void PurchaseRankAndRewardPanel::HidePanel() {
    KorvelPanel::HidePanel();
    LobbyManager* lobby = Lobby();
    // Leaving a reveal early, or before any awaited refresh has arrived, skips what the close
    // button would have fetched, so the user data is requested here. This test needs mRankGained,
    // which is why the flag is cleared at the end.
    if (lobby && mRankGained && (mIsNextButtonVisible || !mIsTopBarUpdated)) {
        lobby->SendGetUserDataRequest();
        WaitForUserData();
    }
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->ResetUI();
    // ResetUI has emptied the detail pane, so the remembered reward must go too; otherwise showing
    // the same reward next time would be skipped as unchanged.
    mPreviousData.reset();
    mRankValue = 1;
    DefaultHighlightedButton = nullptr;
    if (PurchaseRankAndRewardScrollItemAdapter* adapter = PurchaseTierScrollItemAdapter.Get()) adapter->Clear();
    mRankGained = false;
}

void PurchaseRankAndRewardPanel::OnDestroy() {
    // The event was given this panel's address, so a pending subscription must be removed before
    // the panel disappears.
    if (LobbyManager* lobby = mSubscribedLobby.Get())
        lobby->OnUserDataUpdated.Remove(this, &PurchaseRankAndRewardPanel::OnUserDataUpdated);
    KorvelPanel::OnDestroy();
}

void PurchaseRankAndRewardPanel::OnHide() {
    KorvelPanel::OnHide();
    if (LobbyManager* lobby = Lobby()) lobby->UpdateTopBar();
}

} // namespace Quendra
