// The lobby's buy flow: buying items and offers with chips or gold, the shortage notice, the recharge
// boxes and the owned-item read after a purchase.
#include "shop/shop.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "platform/json/json.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/buy_offer_request.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "records/web/web_routes.h"
#include "shop/shop_host.h"
#include "web/player_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

using QuendraService::PriceType;
using QuendraService::ShopItemType;
namespace Routes = QuendraService::WebRoutes;

std::string L(std::string_view key) { return Localization::Localize(key); }

// The item's own type wins over the one in its catalogue record. With neither, Permanent makes
// BuyItem use the plain buying wording even for an owned item.
ShopItemType ShopTypeOf(const QuendraService::PurchasableItemData& item) {
    if (item.ItemType) return item.ItemType->ShopItemType;
    if (item.ItemData && item.ItemData->ItemType) return item.ItemData->ItemType->ShopItemType;
    return ShopItemType::Permanent;
}

std::string NameOf(const QuendraService::PurchasableItemData& item) {
    return item.ItemData ? L(item.ItemData->Description) : std::string();
}

} // namespace

TexturePtr ShopHost::GetPriceTexture(PriceType priceType) const {
    switch (priceType) {
    case PriceType::Chip: return ChipTexture;
    case PriceType::Gold: return GoldTexture;
    case PriceType::Star: return StarTexture;
    }
    return nullptr;
}

void Shop::Bind(ShopHost* host, WebApiConnection* webConnection) {
    mHost = host;
    // Dropping the host drops the connection too, so as Bind leaves them a set connection implies
    // a set host. BuyItem and BuyOffer rely on this: they test the connection and then use mHost
    // directly.
    mWebConnection = host ? webConnection : nullptr;
}

// Offers the purchase in a message box; nothing is sent until the confirm button runs
// OnShopItemConfirmed. The balance test works on the local wallet and spares a request the wallet
// cannot cover, while the server's reply decides the real outcome in BuyItemResponse.
void Shop::BuyItem(const QuendraService::PurchasableItemData& item, PriceType priceType,
                   QuendraService::TransactionOrigin origin, PanelType) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user || !item.ItemData) return;
    const std::string name = NameOf(item);
    const bool chip = priceType == PriceType::Chip;
    const std::string currency = L(chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t balance = chip ? user->Chips : user->Gold;
    const std::int32_t price = chip ? item.ChipPrice : item.GoldPrice;
    // A balance equal to the price is enough: 500 against 500 goes on to the box, 499 goes to the
    // shortage notice.
    if (balance < price) {
        OnNotEnoughCurrencyForBuyItemInLobby(priceType, &item, name, price);
        return;
    }
    const ShopItemType kind = ShopTypeOf(item);
    const char* title = "ID_BuyFor";
    const char* question = "ID_DoYouWantoBuy";
    const char* confirm = "ID_Buy";
    // An owned item changes the wording by kind: Charged is recharged, Periodic is extended. Any
    // other kind, and an item not owned, keeps the buying texts. The request is built the same way
    // in each case.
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
    // The box can outlive this shop, so the buttons hold a handle and test it on each click; the
    // item is copied into them because the caller's reference may be gone by then.
    Ref<Shop> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L(confirm), nullptr,
        [self, item, priceType, origin] {
            // item.Owned is taken from the copy, so it tells whether the player had the item
            // before this purchase; ShowRewardScreenRoutine picks its title from that.
            if (Shop* shop = self.Get()) shop->OnShopItemConfirmed(item, priceType, origin, item.Owned);
        },
        ButtonType::Yellow);
    buttons.emplace_back(
        L("ID_Cancel"), nullptr,
        [self, item] {
            if (Shop* shop = self.Get()) shop->OnShopItemCancelled(item);
        },
        ButtonType::Blue);
    mHost->PlaySound(SoundType::Info, true);
    if (MessageBoxPanel* box = mHost->GetMessageBox()) box->ShowMessageBox(titleText, text, buttons);
}

void Shop::OnShopItemConfirmed(const QuendraService::PurchasableItemData& item, PriceType priceType,
                               QuendraService::TransactionOrigin origin, bool owned) {
    if (!mWebConnection || !item.ItemData) return;
    const QuendraService::BuyItemRequest request(
        item.ItemData->ItemId, item.ItemType ? item.ItemType : item.ItemData->ItemType, priceType, origin);
    Ref<Shop> self(this);
    mWebConnection->PostData(std::string(Routes::BuyItem), Json::Write(request),
                             [self, item, owned](const ResponseResult& reply) {
                                 if (Shop* shop = self.Get()) shop->BuyItemResponse(reply, item, owned);
                             });
    // Goes back at once, without waiting for the reply, which BuyItemResponse handles later.
    mHost->Back();
}

// Follows BuyItem with two differences. The reply goes untouched to the callback, so updating the
// wallet and reading the items again is up to the caller. The host's blocker is lifted on the
// shortage and cancel paths and left alone when the purchase is sent.
void Shop::BuyOffer(const QuendraService::OfferData& offer, QuendraService::TransactionOrigin origin,
                    std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user) return;
    const std::string name = Tools::HelperManager::GetOfferName(offer);
    // An offer without a price counts as free, and one without a price type is in chips.
    const std::int32_t price = offer.Price.value_or(0);
    const PriceType type = offer.PriceType.value_or(PriceType::Chip);
    std::string currency;
    std::int64_t balance = 0;
    if (type == PriceType::Gold) {
        currency = L("ID_Gold");
        balance = user->Gold;
    } else if (type == PriceType::Chip) {
        currency = L("ID_Chips");
        balance = user->Chips;
    }
    if (balance < price) {
        mHost->DisableBlocker();
        OnNotEnoughCurrencyForBuyItemInLobby(type, nullptr, name, price);
        return;
    }
    const std::string text = Localization::Format(L("ID_DoYouWantoBuy"), {name, std::to_string(price), currency}) +
                             "\n" + Localization::Format(L("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    Ref<Shop> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L("ID_Buy"), nullptr,
        [self, offer, origin, callback] {
            Shop* shop = self.Get();
            // The handle covers a destroyed shop; the two member tests cover a shop that was
            // unbound while the box was open.
            if (!shop || !shop->mWebConnection || !shop->mHost) return;
            QuendraService::BuyOfferRequest request;
            request.OfferId = offer.OfferId;
            request.TransactionOrigin = origin;
            // The reply handler holds no shop, so the callback runs even when the shop is gone by
            // then.
            shop->mWebConnection->PostData(std::string(Routes::BuyOffer), Json::Write(request),
                                           [callback, offer](const ResponseResult& reply) {
                                               if (callback) callback(reply, offer);
                                           });
            shop->mHost->Back();
        },
        ButtonType::Yellow);
    buttons.emplace_back(
        L("ID_Cancel"), nullptr,
        [self] {
            if (Shop* shop = self.Get(); shop && shop->mHost) {
                shop->mHost->DisableBlocker();
                shop->mHost->Back();
            }
        },
        ButtonType::Blue);
    mHost->PlaySound(SoundType::Info, true);
    if (MessageBoxPanel* box = mHost->GetMessageBox())
        box->ShowMessageBox(Localization::Format(L("ID_BuyFor"), {name, currency}), text, buttons);
}

void Shop::OnShopItemCancelled(const QuendraService::PurchasableItemData&) {
    if (mHost) mHost->Back();
}

// The second half of BuyItem: takes the new balances, then reads the owned items again, and shows
// the reward once they are stored. A refused or unreadable reply stops before the wallet is
// touched.
void Shop::BuyItemResponse(const ResponseResult& reply, const QuendraService::PurchasableItemData& item, bool owned) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("Shop.BuyItemResponse: " + std::string(EnumName(reply.Status)));
        return;
    }
    const auto read = Json::Read<QuendraService::BuyItemResponse>(reply.Data);
    // Ok is tested first because the value may be read only from a good result. One negative
    // balance rejects the whole reply: with 300 chips and -1 gold, neither amount is taken.
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0) {
        Logger::LogError("Shop.BuyItemResponse: unreadable purchase reply, the wallet is kept: " +
                         (read.Ok() ? std::string("negative balance") : read.Error()));
        return;
    }
    mWebConnection->UpdateUserCurrency(read.Value().FinalChips, read.Value().FinalGolds);
    QuendraService::ItemDetailData detail;
    detail.ItemData = item.ItemData;
    Ref<Shop> self(this);
    // The callback runs after UserItems was replaced, so ItemBought listeners and the top bar see
    // the new items and balances. When that read fails, the new balances stay and no reward is
    // shown.
    SendGetUserItemsRequest([self, detail, owned] {
        Shop* shop = self.Get();
        if (!shop || !shop->mHost) return;
        shop->mHost->ItemBought.Invoke();
        shop->mHost->UpdateTopBar();
        shop->StartCoroutine(shop->ShowRewardScreenRoutine(detail, owned));
    });
}

// Both parameters are taken by value: the routine is suspended between frames, and references
// could dangle by then.
Routine Shop::ShowRewardScreenRoutine(QuendraService::ItemDetailData detail, bool owned) {
    while (mHost && mHost->IsShowHideAnimationActive()) co_await Wait::NextFrame();
    if (!mHost) co_return;
    std::optional<std::string> title;
    if (owned) title = "ID_ItemRecharged";
    mHost->ShowRewards({detail}, false, title, nullptr);
}

void Shop::OnNotEnoughCurrencyForBuyItemInLobby(PriceType priceType, const QuendraService::PurchasableItemData* item,
                                                const std::string& itemName, std::int32_t price) {
    const auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    if (!user) return;
    const std::string currency = L(priceType == PriceType::Chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t balance = priceType == PriceType::Gold ? user->Gold : user->Chips;
    // Callers come here with balance < price, so the result is positive: price 500 and balance 120
    // give 380.
    const auto missing = static_cast<std::int32_t>(price - balance);
    const char* key = "ID_YouNeedXMoreToBuy";
    // An owned chest is worded as a new purchase, unlike other owned items, and so is an offer,
    // for which BuyOffer passes no item.
    if (item && item->Owned && item->ItemData && item->ItemData->ItemClass != QuendraService::ItemClassType::Chest)
        key = ShopTypeOf(*item) == ShopItemType::Charged ? "ID_YouNeedXMoreToRecharge" : "ID_YouNeedXMoreToExtend";
    const std::string message = Localization::Format(
        L(key),
        {std::to_string(balance), currency, std::to_string(missing), "<color=#FFCE09>" + itemName + "</color>"});
    GoToNotEnoughCurrencyPopup(message, priceType);
}

void Shop::GoToNotEnoughCurrencyPopup(const std::string& message, PriceType priceType) {
    if (priceType != PriceType::Chip && priceType != PriceType::Gold) return;
    if (!mHost) return;
    // The host's payment popup is used when one is set; without it the message is shown in a plain
    // box with an empty button list.
    if (mHost->OpenPaymentPopup) mHost->OpenPaymentPopup(priceType, message, std::nullopt);
    else if (MessageBoxPanel* box = mHost->GetMessageBox())
        box->ShowMessageBox(L("ID_Error"), message, MessageBoxPanel::ButtonList{});
}

// Asks which currency to recharge with. A choice does not pay yet: it goes to BuyItem, which tests
// the balance and asks for confirmation. The origin sent on is Inventory, whatever the caller
// passed.
void Shop::ShowBuyItemMessage(const QuendraService::PurchasableItemData& item, QuendraService::TransactionOrigin,
                              PanelType) {
    if (!mHost) return;
    const std::string text =
        Localization::Format(L("ID_DoYouWantRecharge"), {NameOf(item)}) + "\n\n" + L("ID_ChargeInfoLine4");
    Ref<Shop> self(this);
    std::vector<MessageBoxButtonData> buttons;
    const auto add = [&](PriceType type, std::int32_t price, const TexturePtr& picture) {
        // A price of zero or less means the currency is not offered: chips at 200 and gold at 0
        // give one button.
        if (price <= 0) return;
        buttons.emplace_back(
            Localization::Format(L("ID_XRecharge"), {std::to_string(price)}), picture,
            [self, item, type] {
                if (Shop* shop = self.Get())
                    shop->BuyItem(item, type, QuendraService::TransactionOrigin::Inventory, PanelType::Inventory);
            },
            ButtonType::Yellow);
    };
    add(PriceType::Chip, item.ChipPrice, mHost->GetPriceTexture(PriceType::Chip));
    add(PriceType::Gold, item.GoldPrice, mHost->GetPriceTexture(PriceType::Gold));
    if (MessageBoxPanel* box = mHost->GetMessageBox()) box->ShowMessageBox(L("ID_Recharge"), text, buttons);
}

// Sets up an automatic recharge instead of buying: the choice goes to the host's
// AddAutoRechargeRequest and nothing is posted here. closeAction gets true for a chosen currency
// and false from the box's close handler.
void Shop::ShowRechargeItemMessage(const QuendraService::PurchasableItemData& item,
                                   std::function<void(bool)> closeAction) {
    if (!mHost) return;
    Ref<Shop> self(this);
    std::vector<MessageBoxButtonData> buttons;
    const Guid id = item.ItemData ? item.ItemData->ItemId : Guid();
    const auto add = [&](PriceType type, std::int32_t price, const TexturePtr& picture) {
        if (price <= 0) return;
        buttons.emplace_back(
            L("ID_UseRecharge"), picture,
            [self, id, type, closeAction] {
                Shop* shop = self.Get();
                if (!shop || !shop->mHost) return;
                // The request is filed before closeAction runs, so closeAction can count on that
                // step being done, and the host goes back last.
                if (shop->mHost->AddAutoRechargeRequest) shop->mHost->AddAutoRechargeRequest(id, type);
                if (closeAction) closeAction(true);
                shop->mHost->Back();
            },
            ButtonType::Blue);
    };
    add(PriceType::Chip, item.ChipPrice, mHost->GetPriceTexture(PriceType::Chip));
    add(PriceType::Gold, item.GoldPrice, mHost->GetPriceTexture(PriceType::Gold));
    if (MessageBoxPanel* box = mHost->GetMessageBox())
        box->ShowMessageBox(L("ID_SelectCurrencyTitle"), L("ID_SelectCurrencyDescription"), L("ID_AutoRecharge"),
                            mHost->GetAutoRechargeSprite(true), buttons, [closeAction] {
                                if (closeAction) closeAction(false);
                            });
}

// Reads the player's owned items and replaces the local list. followUp runs once a good list is
// stored; finished runs after any reply that reaches a live shop. With no connection or in offline
// mode neither runs, so a caller must not wait on them.
void Shop::SendGetUserItemsRequest(std::function<void()> followUp, std::function<void()> finished) {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    Ref<Shop> self(this);
    mWebConnection->PostData(
        std::string(Routes::LobbyGetUserItemData), Json::Write(std::string("getuserdata")),
        [self, followUp, finished](const ResponseResult& reply) {
            Shop* shop = self.Get();
            if (!shop) return;
            if (shop->mHost) shop->mHost->IsInventoryDirty = false;
            // Runs after the items were taken (or refused), whatever the reply.
            struct Finish {
                const std::function<void()>& Action;
                // The destructor runs on every return below, and on the normal end after followUp
                // has run.
                ~Finish() {
                    if (Action) Action();
                }
            } finish{finished};
            if (reply.Status != QuendraService::ResponseCode::Success) {
                Logger::LogWarning("GetUserItemResponse failed.");
                return;
            }
            auto read = Json::Read<std::vector<QuendraService::UserItemData>>(reply.Data);
            const auto user = shop->mWebConnection->PlayerData ? shop->mWebConnection->PlayerData->UserData : nullptr;
            if (!read.Ok() || !user) {
                if (!read.Ok()) Logger::LogError("GetUserItemResponse unreadable, the items are kept: " + read.Error());
                return;
            }
            const auto& items = read.Value();
            // An item without its catalogue record or with a negative amount is not taken.
            const bool sane = std::all_of(items.begin(), items.end(), [](const QuendraService::UserItemData& i) {
                return i.ItemData && i.ItemData->ItemType && i.Amount >= 0;
            });
            // One bad entry refuses the whole list, so the player is not left with part of it. An
            // empty list passes the test and clears the items.
            if (!sane) {
                Logger::LogError("GetUserItemResponse holds an unknown item or a negative amount, the items are kept");
                return;
            }
            user->UserItems = items;
            if (followUp) followUp();
        });
}

} // namespace Quendra
