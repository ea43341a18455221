#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "frame/panels/panel_type.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "records/web/item_detail_data.h"
#include "records/web/offer_data.h"
#include "records/web/price_type.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/transaction_origin.h"

namespace Quendra {

class ShopHost;
class WebApiConnection;
struct ResponseResult;

// The buy flow of the lobby: the confirm boxes of items and offers, the shortage notice that opens the
// chip or gold popup instead, the purchase posts and their replies, the recharge offers and the owned-item
// read that follows a purchase. A component on the lobby's object, bound by the lobby at start-up; the
// lobby's purchase operations forward here. Replies arriving after the lobby went find nothing to call.
// Main thread only.
class Shop : public Behaviour {
public:
    Shop() = default;
    Shop(const Shop& other) : Behaviour(other) {}

    // The lobby it serves and the web client it posts through; (nullptr, nullptr) unbinds.
    void Bind(ShopHost* host, WebApiConnection* webConnection);

    // Confirms and buys an item; a balance below the price opens the chip or gold popup instead.
    void BuyItem(const QuendraService::PurchasableItemData& item, QuendraService::PriceType priceType,
                 QuendraService::TransactionOrigin origin, PanelType callingPanel);
    void OnShopItemConfirmed(const QuendraService::PurchasableItemData& item, QuendraService::PriceType priceType,
                             QuendraService::TransactionOrigin origin, bool owned);
    void OnShopItemCancelled(const QuendraService::PurchasableItemData& item);
    // Confirms and buys an offer ("items/BuyOffer/"); the callback gets the reply and the offer. A short
    // wallet opens the chip or gold popup; a price in any other currency opens nothing.
    void BuyOffer(const QuendraService::OfferData& offer, QuendraService::TransactionOrigin origin,
                  std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback);
    void BuyItemResponse(const ResponseResult& reply, const QuendraService::PurchasableItemData& item, bool owned);
    // The shortage text ({0} balance, {1} currency, {2} missing, {3} name) in the chip or gold popup.
    void OnNotEnoughCurrencyForBuyItemInLobby(QuendraService::PriceType priceType,
                                              const QuendraService::PurchasableItemData* item,
                                              const std::string& itemName, std::int32_t price);
    void GoToNotEnoughCurrencyPopup(const std::string& message, QuendraService::PriceType priceType);
    // The recharge (or buy) offer of an item: one button per currency it is sold in.
    void ShowBuyItemMessage(const QuendraService::PurchasableItemData& item, QuendraService::TransactionOrigin origin,
                            PanelType callingPanel);
    // The currency choice of automatic recharge; closeAction(true) after a choice, (false) when closed.
    void ShowRechargeItemMessage(const QuendraService::PurchasableItemData& item,
                                 std::function<void(bool)> closeAction);
    // Re-reads the owned items into the session ("Items/GetUseritemData/"); the follow-up runs on success,
    // `finished` after every reply (a match start waits for it either way).
    void SendGetUserItemsRequest(std::function<void()> followUp = {}, std::function<void()> finished = {});

private:
    Routine ShowRewardScreenRoutine(QuendraService::ItemDetailData detail, bool owned);

    ShopHost* mHost = nullptr;
    WebApiConnection* mWebConnection = nullptr;
};

} // namespace Quendra
