#pragma once
#include "platform/engine/ref.h"
#include "platform/json/guid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/i_item_charge_counter.h"
#include "records/web/price_type.h"
#include "records/web/purchasable_item_data.h"

namespace QuendraService {
struct ChargeAmountRequest;
}

namespace QuendraNetwork {
struct ItemIdData;
}

namespace Quendra {

class V2MatchView;
class V2KorvelPlayer;
class V2MultiSessionClient;
class WebApiConnection;
struct ResponseResult;

// The charges of this client's limited-use items in one match. In a live match the game server counts
// them; against a computer opponent that stands in for a person (from the opponent database) the client
// counts them itself, keeps the pending report in the stored settings ("SpentItemCharges") and reports it
// to the game server. A report sent goes under a request id of its own and its counts never change after:
// sent again (its reply was lost) the server takes it once, and the next report carries only the charges
// spent since. The stored report goes only once the server has it, so a failed report is sent again after
// the next login. One per match, made for the game manager by the maker its scene builder sets; hold it in a shared_ptr (replies
// reach it through a weak reference). Main thread only.
class IngameRechargeManager : public IItemChargeCounter, public std::enable_shared_from_this<IngameRechargeManager> {
public:
    static constexpr const char* SetChargeAmountRoute = "user/setchargeamount/";
    static constexpr const char* GetUserItemDataRoute = "items/GetUserItemData/";

    IngameRechargeManager(V2MatchView* gameManager, V2MultiSessionClient* clientConnection);
    // The match's counter when it is this kind, else null.
    static IngameRechargeManager* Of(const V2MatchView* gameManager);
    // The maker the scene builder hands the match.
    static std::shared_ptr<IItemChargeCounter> Make(V2MatchView* gameManager, V2MultiSessionClient* clientConnection);

    // After every shot of this client: one charge of each equipped charged item, counted against a
    // database opponent only. An item that runs empty makes the report go out at once.
    void SpendItemCharges() override;
    // After the match result was posted: reports the charges counted in the match; with nothing to
    // report the stored report is deleted.
    void CheckSpentItemCharges() override;
    // The game server reported these items out of charge.
    void GetOutOfChargeItems(const QuendraNetwork::ItemIdData& outOfChargeItems);
    // The live match's report of items out of charge: the recharge is offered, then this player's items are
    // asked for again.
    void OutOfChargeItems(const QuendraNetwork::ItemIdData& items) override;
    // The live match's report of items the server recharged by itself: a notification for each.
    void AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) override;
    // Refreshes this player's items after an item update; rechargedItems names the items whose charges
    // changed (their amounts are taken from the refreshed list).
    void UpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems);

    // A charge report sent to the server and not yet settled.
    struct SentReport {
        std::string RequestId;
        std::map<Guid, std::int32_t> Counts;
        // A post of it is out and has had no reply yet.
        bool Waiting = false;
    };
    // The reply to the immediate charge report sent under `requestId`: a success settles that report only, so
    // charges spent while it was on its way stay counted (and stored) for the next one; any other reply keeps
    // it to be sent again under the same id.
    void GetChargeAmountResponse(const ResponseResult& reply, const std::string& requestId);
    // The reply to the item refresh of UpdateUserItems.
    void GetUserItemsResponse(const ResponseResult& reply, const QuendraNetwork::ItemIdData& rechargedItems);

    // The wallet check and the confirmation box of a recharge, from the out-of-charge panel (a quick charge)
    // or the item detail; a short wallet opens the match's shop instead.
    void RechargeItemPopup(const QuendraService::PurchasableItemData& purchasableItemData, bool quickCharge,
                           QuendraService::PriceType itemPriceType);
    // Posts the purchase ("items/buyitem").
    void ConfirmRecharge(const QuendraService::PurchasableItemData& item, QuendraService::PriceType itemPriceType);
    // The purchase reply: the wallet from the reply, the recharged items refreshed, a notification.
    void RechargeItemResponse(const ResponseResult& reply);

    // The report of the charges counted since the last report was sent (this player's only).
    QuendraService::ChargeAmountRequest GetChargeAmountRequest() const;
    QuendraService::ChargeAmountRequest GetChargeAmountRequest(const std::map<Guid, std::int32_t>& counts) const;
    // The charges in no report sent yet.
    const std::map<Guid, std::int32_t>& SpentItemCharges() const { return mSpentItemCharges; }
    // The reports sent and not yet settled, oldest first.
    const std::vector<SentReport>& SentReports() const { return mSentReports; }

private:
    WebApiConnection* WebConnection() const;
    // True when this client counts the charges: a versus-computer match against a database opponent.
    bool CountsCharges() const;
    V2KorvelPlayer* ThisPlayer() const;
    // Stores the reports not yet settled and the counts of none yet, or deletes the stored ones when all is settled.
    void WriteChargeAmountRequestToPrefs();
    // Sends the counts of no report yet as a new report; a report out already goes again first, under its id.
    void SendSetChargeAmountRequest(bool isMatchOver);
    void PostReport(const SentReport& report, bool isMatchOver);
    // Takes the report sent under `requestId` off the unsettled ones; false when it was not among them.
    bool Settle(const std::string& requestId);
    SentReport* FindSentReport(const std::string& requestId);
    void RemoveSpentItem(const Guid& itemId);

    Ref<V2MatchView> mGameManager;
    Ref<V2MultiSessionClient> mClientConnection;
    std::map<Guid, std::int32_t> mSpentItemCharges;
    // The id the counts of mSpentItemCharges are stored under; they are sent under it.
    std::string mOpenRequestId;
    std::vector<SentReport> mSentReports;
    // A report was due while another was out: it goes once that one is settled.
    bool mSendWhenSettled = false;
};

} // namespace Quendra
