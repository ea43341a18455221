#pragma once
#include <functional>
#include <string>
#include "records/web/offer_data.h"
#include "records/web/payment_origin.h"
#include "records/web/price_type.h"
#include "records/web/transaction_origin.h"

namespace Quendra {

class GuiPanel;
class IngameUIManager;
class PlayerData;
struct ResponseResult;

// The in-match purchases, owned by the interface hub: an offer's confirmation and post, and the chip and
// gold shops a short wallet leads to. It keeps where the shop was last opened from. Main thread only.
class IngameShop {
public:
    // The reply of an offer purchase with the offer bought.
    using OfferCallback = std::function<void(const ResponseResult&, const QuendraService::OfferData&)>;

    explicit IngameShop(IngameUIManager& hub) : mHub(hub) {}
    IngameShop(const IngameShop&) = delete;
    IngameShop& operator=(const IngameShop&) = delete;

    // Where the shop was last opened from.
    QuendraService::PaymentOrigin PaymentOriginData = QuendraService::PaymentOrigin::InGameBuyItem;

    // A short wallet goes to the shop of the offer's currency, else the player confirms and the purchase
    // is posted with the input blocked; the callback gets the reply.
    void BuyOffer(const QuendraService::OfferData& offerData, QuendraService::TransactionOrigin transactionOrigin,
                  OfferCallback callback);
    // A purchase or recharge the wallet cannot pay: records the origin and opens the gold shop for a
    // gold price, else the chip shop.
    void OnNotEnoughCurrency(QuendraService::PaymentOrigin paymentOrigin, QuendraService::PriceType priceType,
                             bool isOwned, bool quickCharge);
    void ShowPanel(bool gold);
    void HidePanel(bool gold);
    // A shop reported its purchase done or failed: both shops close.
    void OnPaymentFinished();
    // A named event of the match's screens (the in-match shops' clicks and purchases): the attribution,
    // engine and web analytics each hear it.
    void SendNamedEvent(const std::string& name);

private:
    IngameUIManager& mHub;
};

} // namespace Quendra
