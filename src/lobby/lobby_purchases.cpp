// The lobby's side of the item economy: buying items with chips or gold, the recharge and currency
// boxes, the reward popups through the popup queue, the owned-item refresh and the item screens' sprites.
#include <algorithm>
#include <cctype>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "web/player_data.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/buy_offer_request.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"
#include "frame/tools/other_extensions.h"

namespace Quendra {

namespace {

using QuendraService::PriceType;
using QuendraService::ShopItemType;
namespace Routes = QuendraService::WebRoutes;

std::string L(std::string_view key) { return Localization::Localize(key); }

// The shop record's own type wins, then the type of its catalogue record. With neither, the item
// counts as Permanent, so BuyItem keeps its plain buying texts.
ShopItemType ShopTypeOf(const QuendraService::PurchasableItemData& item) {
    if (item.ItemType) return item.ItemType->ShopItemType;
    if (item.ItemData && item.ItemData->ItemType) return item.ItemData->ItemType->ShopItemType;
    return ShopItemType::Permanent;
}

// The catalogue's Description is used as the localization key of the name. Without a catalogue
// record the name is an empty string.
std::string NameOf(const QuendraService::PurchasableItemData& item) {
    return item.ItemData ? L(item.ItemData->Description) : std::string();
}

// Out-of-range indexes are pulled to the nearest sprite: with 3 sprites, index 7 gives the last
// one and -1 the first. The empty check has to come first, because std::clamp needs an upper bound
// that is not below the lower one.
SpritePtr At(const std::vector<SpritePtr>& sprites, int index) {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

SpritePtr SpriteOf(const TexturePtr& texture) { return OtherExtensions::CreateSpriteFromTexture2D(texture); }

} // namespace

// Checks the balance and asks the player; nothing is posted before the confirm button calls
// OnShopItemConfirmed. A price type other than Chip is priced and paid as gold here. Without a
// profile or a catalogue record the call does nothing.
void LobbyManager::BuyItem(const QuendraService::PurchasableItemData& item, PriceType priceType,
                           QuendraService::TransactionOrigin origin, PanelType) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user || !item.ItemData) return;
    const std::string name = NameOf(item);
    const bool chip = priceType == PriceType::Chip;
    const std::string currency = L(chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t balance = chip ? user->Chips : user->Gold;
    const std::int32_t price = chip ? item.ChipPrice : item.GoldPrice;
    // A balance equal to the price is enough. This compares the locally held profile only; the
    // balance after a purchase comes from the server's reply in BuyItemResponse.
    if (balance < price) {
        OnNotEnoughCurrencyForBuyItemInLobby(priceType, &item, name, price);
        return;
    }
    const ShopItemType kind = ShopTypeOf(item);
    const char* title = "ID_BuyFor";
    const char* question = "ID_DoYouWantoBuy";
    const char* confirm = "ID_Buy";
    // Only an owned item changes the wording: Charged ones are recharged and Periodic ones
    // extended. An owned item of another type keeps the buying texts.
    if (item.Owned && kind == ShopItemType::Charged) {
        title = "ID_RechargeFor";
        question = "ID_DoYouWantoRecharge";
        confirm = "ID_Recharge";
    } else if (item.Owned && kind == ShopItemType::Periodic) {
        title = "ID_ExtendFor";
        question = "ID_DoYouWantoExtend";
        confirm = "ID_Extend";
    }
    std::string titleText = Localization::Format(L(title), {name, currency});
    if (item.Owned && kind == ShopItemType::Charged) titleText = Localization::ToUpper(titleText);
    const std::string text = Localization::Format(L(question), {name, std::to_string(price), currency}) + "\n" +
                             Localization::Format(L("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    // The button handlers run later, when the lobby may already be destroyed, so they hold a Ref
    // and test it. They also copy the item, since the reference passed in need not live as long as
    // the box.
    Ref<LobbyManager> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L(confirm), nullptr,
        [self, item, priceType, origin] {
            if (LobbyManager* lobby = self.Get()) lobby->OnShopItemConfirmed(item, priceType, origin, item.Owned);
        },
        ButtonType::Yellow);
    buttons.emplace_back(
        L("ID_Cancel"), nullptr,
        [self, item] {
            if (LobbyManager* lobby = self.Get()) lobby->OnShopItemCancelled(item);
        },
        ButtonType::Blue);
    PlaySound(SoundType::Info, true);
    // Within the class the plain name MessageBoxPanel finds the field, so the type has to be
    // written with its namespace.
    if (Quendra::MessageBoxPanel* box = MessageBoxPanel.Get()) box->ShowMessageBox(titleText, text, buttons);
}

// Posts the purchase and closes the box at once, without waiting for the reply. The owned flag was
// read before the purchase and travels with the request, because BuyItemResponse needs to tell a
// recharge from a first purchase after the item list has been refreshed.
void LobbyManager::OnShopItemConfirmed(const QuendraService::PurchasableItemData& item, PriceType priceType,
                                       QuendraService::TransactionOrigin origin, bool owned) {
    if (!mWebConnection || !item.ItemData) return;
    // The type falls back to the catalogue record's, in the same order as ShopTypeOf.
    const QuendraService::BuyItemRequest request(
        item.ItemData->ItemId, item.ItemType ? item.ItemType : item.ItemData->ItemType, priceType, origin);
    Ref<LobbyManager> self(this);
    mWebConnection->PostData(std::string(Routes::BuyItem), Json::Write(request),
                             [self, item, owned](const ResponseResult& reply) {
                                 if (LobbyManager* lobby = self.Get()) lobby->BuyItemResponse(reply, item, owned);
                             });
    Back();
}

// Same question as BuyItem, but for a whole offer, and the reply goes to the caller's callback
// instead of BuyItemResponse. Wallet and items are not touched here, so the callback has to handle
// the result.
void LobbyManager::BuyOffer(const QuendraService::OfferData& offer, QuendraService::TransactionOrigin origin,
                            std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user) return;
    const std::string name = L(offer.Description);
    // An offer without a price counts as costing 0, and one without a price type as paid in chips.
    const std::int32_t price = offer.Price.value_or(0);
    const PriceType type = offer.PriceType.value_or(PriceType::Chip);
    std::string currency;
    // For a type other than gold or chips the balance stays 0, so an offer with a positive price
    // takes the not-enough path below.
    std::int64_t balance = 0;
    if (type == PriceType::Gold) {
        currency = L("ID_Gold");
        balance = user->Gold;
    } else if (type == PriceType::Chip) {
        currency = L("ID_Chips");
        balance = user->Chips;
    }
    if (balance < price) {
        // The blocker is lifted on both ways that end without a request, here and on cancel. The
        // null item tells the next call that this is an offer, which is always worded as a
        // purchase, not as a recharge or extension.
        DisableBlocker();
        OnNotEnoughCurrencyForBuyItemInLobby(type, nullptr, name, price);
        return;
    }
    const std::string text = Localization::Format(L("ID_DoYouWantoBuy"), {name, std::to_string(price), currency}) +
                             "\n" + Localization::Format(L("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    Ref<LobbyManager> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L("ID_Buy"), nullptr,
        [self, offer, origin, callback] {
            LobbyManager* lobby = self.Get();
            if (!lobby || !lobby->mWebConnection) return;
            QuendraService::BuyOfferRequest request;
            request.OfferId = offer.OfferId;
            request.TransactionOrigin = origin;
            lobby->mWebConnection->PostData(std::string(Routes::BuyOffer), Json::Write(request),
                                            [callback, offer](const ResponseResult& reply) {
                                                // This handler captures the callback and the offer
                                                // but no lobby reference, so the callback must check
                                                // for itself that whatever it touches still exists.
                                                if (callback) callback(reply, offer);
                                            });
            lobby->Back();
        },
        ButtonType::Yellow);
    buttons.emplace_back(
        L("ID_Cancel"), nullptr,
        [self] {
            if (LobbyManager* lobby = self.Get()) {
                lobby->DisableBlocker();
                lobby->Back();
            }
        },
        ButtonType::Blue);
    PlaySound(SoundType::Info, true);
    if (Quendra::MessageBoxPanel* box = MessageBoxPanel.Get())
        box->ShowMessageBox(Localization::Format(L("ID_BuyFor"), {name, currency}), text, buttons);
}

void LobbyManager::OnShopItemCancelled(const QuendraService::PurchasableItemData&) { Back(); }

// A failed, unreadable or negative reply ends here with a log line and leaves the wallet as it
// was. A good one sets the wallet first, then refreshes the item list, and only then announces the
// purchase.
void LobbyManager::BuyItemResponse(const ResponseResult& reply, const QuendraService::PurchasableItemData& item,
                                   bool owned) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("LobbyManager.BuyItemResponse: " + std::string(EnumName(reply.Status)));
        return;
    }
    const auto read = Json::Read<QuendraService::BuyItemResponse>(reply.Data);
    // The order of the tests matters: the value may only be read once Ok() has held, and the
    // short-circuit guarantees that.
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0) {
        Logger::LogError("LobbyManager.BuyItemResponse: unreadable purchase reply, the wallet is kept: " +
                         (read.Ok() ? std::string("negative balance") : read.Error()));
        return;
    }
    // The reply carries final totals, not differences, so they replace the local balances and
    // nothing is subtracted from them.
    mWebConnection->UpdateUserCurrency(read.Value().FinalChips, read.Value().FinalGolds);
    QuendraService::ItemDetailData detail;
    detail.ItemData = item.ItemData;
    Ref<LobbyManager> self(this);
    // This follow-up runs only when the new item list was accepted, so ItemBought listeners
    // already find the bought item in the profile. If the refresh fails, neither the event nor the
    // reward popup comes.
    SendGetUserItemsRequest([self, detail, owned] {
        LobbyManager* lobby = self.Get();
        if (!lobby) return;
        lobby->ItemBought.Invoke();
        lobby->UpdateTopBar();
        lobby->StartCoroutine(lobby->ShowRewardScreenRoutine(detail, owned));
    });
}

// The popup waits frame by frame until no panel show or hide animation runs, such as that of the
// closing message box. The detail is taken by value because the coroutine outlives the reply
// handler that started it.
Routine LobbyManager::ShowRewardScreenRoutine(QuendraService::ItemDetailData detail, bool owned) {
    while (IsShowHideAnimationActive()) co_await Wait::NextFrame();
    std::optional<std::string> title;
    if (owned) title = "ID_ItemRecharged";
    ShowRewards({detail}, false, title, nullptr);
}

void LobbyManager::OnNotEnoughCurrencyForBuyItemInLobby(PriceType priceType,
                                                        const QuendraService::PurchasableItemData* item,
                                                        const std::string& itemName, std::int32_t price) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user) return;
    const std::string currency = L(priceType == PriceType::Chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t balance = priceType == PriceType::Gold ? user->Gold : user->Chips;
    // Callers come here only when the balance is below the price, so the shortfall is positive: a
    // price of 500 with a balance of 320 gives 180.
    const auto missing = static_cast<std::int32_t>(price - balance);
    const char* key = "ID_YouNeedXMoreToBuy";
    // A null item, an unowned one or a chest keeps the buying text. Other owned items get the
    // recharge text when Charged and the extension text otherwise.
    if (item && item->Owned && item->ItemData && item->ItemData->ItemClass != QuendraService::ItemClassType::Chest)
        key = ShopTypeOf(*item) == ShopItemType::Charged ? "ID_YouNeedXMoreToRecharge" : "ID_YouNeedXMoreToExtend";
    const std::string message = Localization::Format(
        L(key),
        {std::to_string(balance), currency, std::to_string(missing), "<color=#FFCE09>" + itemName + "</color>"});
    GoToNotEnoughCurrencyPopup(message, priceType);
}

// Price types other than chips and gold end here with nothing shown. When no payment popup is
// hooked up, the message still reaches the player in a plain box without buttons of its own.
void LobbyManager::GoToNotEnoughCurrencyPopup(const std::string& message, PriceType priceType) {
    if (priceType != PriceType::Chip && priceType != PriceType::Gold) return;
    if (OpenPaymentPopup) OpenPaymentPopup(priceType, message, std::nullopt);
    else if (Quendra::MessageBoxPanel* box = MessageBoxPanel.Get())
        box->ShowMessageBox(L("ID_Error"), message, MessageBoxPanel::ButtonList{});
}

// Offers a recharge with one button per currency. The chosen button leads to BuyItem, which checks
// the balance and asks again, so nothing is bought from this box directly.
void LobbyManager::ShowBuyItemMessage(const QuendraService::PurchasableItemData& item,
                                      QuendraService::TransactionOrigin, PanelType) {
    const std::string text =
        Localization::Format(L("ID_DoYouWantRecharge"), {NameOf(item)}) + "\n\n" + L("ID_ChargeInfoLine4");
    Ref<LobbyManager> self(this);
    std::vector<MessageBoxButtonData> buttons;
    const auto add = [&](PriceType type, std::int32_t price, const TexturePtr& picture) {
        // A price of 0 or less means the item isn't sold in that currency, so no button is added.
        // An item priced at 200 chips and 0 gold gets the chip button alone.
        if (price <= 0) return;
        buttons.emplace_back(
            Localization::Format(L("ID_XRecharge"), {std::to_string(price)}), picture,
            [self, item, type] {
                if (LobbyManager* lobby = self.Get())
                    lobby->BuyItem(item, type, QuendraService::TransactionOrigin::Inventory, PanelType::Inventory);
            },
            ButtonType::Yellow);
    };
    add(PriceType::Chip, item.ChipPrice, ChipTexture);
    add(PriceType::Gold, item.GoldPrice, GoldTexture);
    if (Quendra::MessageBoxPanel* box = MessageBoxPanel.Get()) box->ShowMessageBox(L("ID_Recharge"), text, buttons);
}

// Lets the player pick the currency for automatic recharging. Choosing one passes the item's id
// and the currency to AddAutoRechargeRequest, reports true through closeAction and closes the box;
// the callback given to the box itself reports false.
void LobbyManager::ShowRechargeItemMessage(const QuendraService::PurchasableItemData& item,
                                           std::function<void(bool)> closeAction) {
    Ref<LobbyManager> self(this);
    std::vector<MessageBoxButtonData> buttons;
    // Only the id is captured by the handlers, so it is read here while the item reference is
    // certainly valid.
    const Guid id = item.ItemData ? item.ItemData->ItemId : Guid();
    const auto add = [&](PriceType type, std::int32_t price, const TexturePtr& picture) {
        if (price <= 0) return;
        buttons.emplace_back(
            L("ID_UseRecharge"), picture,
            [self, id, type, closeAction] {
                LobbyManager* lobby = self.Get();
                if (!lobby) return;
                if (lobby->AddAutoRechargeRequest) lobby->AddAutoRechargeRequest(id, type);
                if (closeAction) closeAction(true);
                lobby->Back();
            },
            ButtonType::Blue);
    };
    add(PriceType::Chip, item.ChipPrice, ChipTexture);
    add(PriceType::Gold, item.GoldPrice, GoldTexture);
    if (Quendra::MessageBoxPanel* box = MessageBoxPanel.Get())
        box->ShowMessageBox(L("ID_SelectCurrencyTitle"), L("ID_SelectCurrencyDescription"), L("ID_AutoRecharge"),
                            AutoRechargeOn, buttons, [closeAction] {
                                if (closeAction) closeAction(false);
                            });
}

// Adds the popup to the queue first and then starts the queue, so the new entry is there when it
// looks for work. Without a queue the rewards are simply not shown.
void LobbyManager::ShowRewards(const std::vector<QuendraService::ItemDetailData>& rewards, bool highPriority,
                               std::optional<std::string> title, SpritePtr sprite) {
    UI::PopupQueueManager* queue = PopupQueue();
    if (!queue) return;
    queue->AddToQueue(PanelType::RewardPopup, rewards, title, sprite, highPriority);
    queue->EngagePopupQueue();
}

void LobbyManager::ShowVideoRewards(const std::vector<QuendraService::ItemDetailData>& rewards,
                                    QuendraService::VideoAdType videoAdType, VideoAdAction videoAdWatchedAction,
                                    VideoAdAction videoAdResponseAction, std::optional<std::string> title,
                                    SpritePtr sprite) {
    // Both the panel and its hook are tested before the panel opens; otherwise the player could
    // land on a popup that nobody fills.
    if (!GetPanel(PanelType::RewardPopup) || !ShowVideoRewardsOnPopup) return;
    GoToPanel(PanelType::RewardPopup);
    ShowVideoRewardsOnPopup(rewards, videoAdType, std::move(videoAdWatchedAction), std::move(videoAdResponseAction),
                            std::move(title), std::move(sprite));
}

void LobbyManager::OnVideoRewardButtonClicked() {
    if (ChipPanelVideoRewardClicked) ChipPanelVideoRewardClicked();
}

// Opens the panel directly instead of going through the popup queue; the queue item is only the
// form in which the popup takes its data.
void LobbyManager::ShowItemDetail(const QuendraService::ItemDetailData& itemDetailData) {
    KorvelPanel* popup = GetPanel(PanelType::ItemDetailPopupPanel);
    if (!popup) return;
    GoToPanel(PanelType::ItemDetailPopupPanel);
    popup->ShowPopup(UI::PopupQueueItem(PanelType::ItemDetailPopupPanel, itemDetailData, std::nullopt, nullptr));
}

// Replaces the profile's items with the server's list. followUp runs only after a list was
// accepted; finished also runs after a refused reply, and after followUp when both are given.
// Offline or without a web client nothing is posted and neither is called.
void LobbyManager::SendGetUserItemsRequest(std::function<void()> followUp, std::function<void()> finished) {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    Ref<LobbyManager> self(this);
    mWebConnection->PostData(
        std::string(Routes::LobbyGetUserItemData), Json::Write(std::string("getuserdata")),
        [self, followUp, finished](const ResponseResult& reply) {
            LobbyManager* lobby = self.Get();
            if (!lobby) return;
            lobby->IsInventoryDirty = false;
            // Runs after the items were taken (or refused), whatever the reply.
            struct Finish {
                const std::function<void()>& Action;
                ~Finish() {
                    if (Action) Action();
                }
            } finish{finished};
            // Each return from here on still calls finished, because the Finish object's
            // destructor runs when the handler is left. It refers to the handler's own captured
            // copy, which lives through the call.
            if (reply.Status != QuendraService::ResponseCode::Success) {
                Logger::LogWarning("GetUserItemResponse failed.");
                return;
            }
            auto read = Json::Read<std::vector<QuendraService::UserItemData>>(reply.Data);
            // The profile is looked up again when the reply arrives, as it may have changed or
            // gone since the request was sent.
            const auto user = lobby->mWebConnection->PlayerData ? lobby->mWebConnection->PlayerData->UserData : nullptr;
            if (!read.Ok() || !user) {
                if (!read.Ok()) Logger::LogError("GetUserItemResponse unreadable, the items are kept: " + read.Error());
                return;
            }
            const auto& items = read.Value();
            // An item without its catalogue record or with a negative amount is not taken.
            const bool sane = std::all_of(items.begin(), items.end(), [](const QuendraService::UserItemData& i) {
                return i.ItemData && i.ItemData->ItemType && i.Amount >= 0;
            });
            // The list is taken whole or not at all: one bad record among fifty keeps all the old
            // items. An empty list passes the check and leaves the player with no items.
            if (!sane) {
                Logger::LogError("GetUserItemResponse holds an unknown item or a negative amount, the items are kept");
                return;
            }
            user->UserItems = items;
            if (followUp) followUp();
        });
}

void LobbyManager::UpdateTopBar() {
    if (Quendra::TopBar* bar = TopBar.Get()) {
        bar->UpdateData();
        bar->LoadProfilePicture();
    }
}

// One bar step per ten points, from 0 to 10: a stat of 57 gives sprite 5, and 100 or more gives
// 10. A full set therefore needs 11 sprites; with fewer, At returns the last.
SpritePtr LobbyManager::GetStatBarSprite(int stat) const { return At(Bars, std::clamp(stat / 10, 0, 10)); }
void LobbyManager::SetStatBars(const std::array<UI::Image*, 4>& bars, const QuendraService::ItemData& item) const {
    // The order is fixed and must match the caller's array: power, spin, helper, time. A null
    // image is skipped, so a screen may leave a bar out.
    const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->SetSprite(GetStatBarSprite(stats[i]));
}

SpritePtr LobbyManager::GetStatPassiveBarSprite(int stat) const {
    return At(PassiveBars, std::clamp(stat / 10, 0, 10));
}

// Three steps: up to 14 charges the first sprite, 15 to 49 the second, 50 and more the third.
SpritePtr LobbyManager::GetChargeAmountSprite(int charges) const {
    if (charges <= 14) return At(ChargeSprites, 0);
    return At(ChargeSprites, charges >= 50 ? 2 : 1);
}

SpritePtr LobbyManager::GetPriceSprite(PriceType priceType) const {
    switch (priceType) {
    case PriceType::Chip: return SpriteOf(ChipTexture);
    case PriceType::Gold: return SpriteOf(GoldTexture);
    case PriceType::Star: return SpriteOf(StarTexture);
    }
    return nullptr;
}

// The rarity's numeric value is the sprite index, so RaritySprites must follow the enum's order. A
// null item gets index 1, and a rarity beyond the list gets the last sprite.
SpritePtr LobbyManager::GetRaritySprite(const QuendraService::ItemData* item) const {
    return At(RaritySprites, item ? static_cast<int>(item->ItemRarity) : 1);
}

} // namespace Quendra
