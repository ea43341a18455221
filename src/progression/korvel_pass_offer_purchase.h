#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "records/web/buy_offer_response.h"
#include "records/web/offer_data.h"
#include "records/web/transaction_origin.h"

namespace Quendra {

class LobbyManager;
struct ResponseResult;

// A popup that sells offers through its cards (the pass offers and the ticket offer).
class IOfferBuyer {
public:
    virtual ~IOfferBuyer() = default;
    virtual void BuyOffer(const QuendraService::OfferData& offerData,
                          QuendraService::TransactionOrigin transactionOrigin) = 0;
};

// What the pass and ticket offer popups share: the confirmation box, the purchase post, the reply's checks,
// the payment-failed box and what a bought season pass changes. Main thread.
class KorvelPassOfferPurchase {
public:
    using Reply = std::function<void(const ResponseResult&, const QuendraService::OfferData&)>;

    // The box "buy <name> for <currency>?" with the price and the balance; `onBuy` runs on the buy button,
    // cancel goes back. `buyYellow` picks which of the two buttons is yellow (the other is blue).
    static void Confirm(LobbyManager& lobby, const QuendraService::OfferData& offer, const std::string& currency,
                        std::int64_t balance, bool buyYellow, std::function<void()> onBuy);
    // The purchase under the lobby's input blocker; always sent with the origin Promotions.
    static void Post(LobbyManager& lobby, const QuendraService::OfferData& offer, Reply reply);
    // The reply's balances, or none (logged) when it failed or does not parse or holds a negative balance.
    static std::optional<QuendraService::BuyOfferResponse> Read(const ResponseResult& reply, const char* who);
    static void ShowPaymentFailedMessageBox(LobbyManager& lobby);
    // A season pass bought: the balances, the pass, the stars when `updateStars`, the reveal of its rewards
    // prepared, the popups closed and the celebration opened.
    static void PassBought(LobbyManager& lobby, const QuendraService::OfferData& offer,
                           const QuendraService::BuyOfferResponse& response, bool updateStars, bool refreshItems);
    // The chip or gold panel as a popup with the shortage text; the gold panel whatever the currency.
    static void OpenGoldPopup(LobbyManager& lobby, const std::string& message);
};

} // namespace Quendra
