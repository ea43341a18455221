#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "records/web/charge_amount_request.h"
#include "records/web/offline_challenge_request.h"

namespace QuendraService {
struct MatchResultRequest;
} // namespace QuendraService

namespace Quendra {

class WebApiConnection;
struct ResponseResult;

// The replay queue of requests that must reach the server even if the game ends first; stored in the
// settings store and posted after the next login, one at a time in a fixed order: the computer-opponent
// result, the spent item charges, the offline challenge uploads by index, the consumed tickets, then a
// profile refresh when anything was sent. A stored item is removed only once the server answered it, so
// a post that never arrived is sent again at the next login (the server records a result once per
// request id). Main thread only.
class UnresolvedHttpRequestManager {
public:
    static constexpr const char* PREFS_KEY_CHALLENGE_REQUESTS = "QueuedChallengeRequests";
    static constexpr const char* UnresolvedRankedVersusAIKey = "UnresolvedRankedVersusAI";
    static constexpr const char* SpentItemChargesKey = "SpentItemCharges";
    // The request id the stored charge report goes with, every time it is sent.
    static constexpr const char* SpentItemChargesRequestIdKey = "SpentItemChargesRequestId";
    // The charges spent after the stored report went out, a report of their own under their own id.
    static constexpr const char* LaterSpentItemChargesKey = "LaterSpentItemCharges";
    static constexpr const char* LaterSpentItemChargesRequestIdKey = "LaterSpentItemChargesRequestId";
    static constexpr const char* TICKETS_CONSUMED_KEY = "TicketsConsumed";

    QuendraService::OfflineChallengeRequestData QueuedChallengeRequests;
    // True once the replay has finished (or was skipped).
    bool AreHttpRequestsResolved = false;

    void Initialize(WebApiConnection* webConnection) { mWebConnection = webConnection; }

    // Stores the request as JSON unless one is stored already; true when it was written.
    bool WriteUnresolvedVersusAIMatchToPrefs(const QuendraService::MatchResultRequest& request);
    // Deletes the stored request when there is one.
    void DeleteUnresolvedVersusAIMatchFromPrefs();
    bool HasUnresolvedVersusAIMatch() const;
    // The stored JSON text, empty when none.
    std::string UnresolvedVersusAIMatchText() const;

    // A charge report and the request id it goes with; once sent under that id its counts never change, so a
    // report sent again is taken once.
    struct StoredChargeReport {
        std::string RequestId;
        QuendraService::ChargeAmountRequest Request;
    };
    // Stores the charge report as JSON under a new request id, replacing any stored ones.
    void WriteChargeAmountRequestToPrefs(const QuendraService::ChargeAmountRequest& request);
    // Stores these reports (at most two, oldest first), replacing any stored ones; none deletes them.
    void WriteChargeAmountRequestsToPrefs(const std::vector<StoredChargeReport>& reports);
    // The server has the report sent under `requestId`: it is no longer stored, and a later one moves up.
    void SettleChargeAmountRequest(const std::string& requestId);
    // Deletes the stored charge reports and their ids when there are any.
    void DeleteChargeAmountRequestFromPrefs();
    // The first stored charge report's JSON text, empty when none.
    std::string ChargeAmountRequestText() const;
    // The first stored charge report's request id; a report stored without one (by an older version) is given one
    // here. Empty when no report is stored.
    std::string ChargeAmountRequestId();

    // Loads the stored challenge queue, sorted by index (an unreadable one is logged and dropped).
    void LoadOfflineChallengeRequests();
    void SaveOfflineChallengeRequests();

    // Starts the replay (skipped in offline mode).
    void BeginUnresolvedHttpRequestQueue();
    void CheckUnresolvedVersusAIMatch();
    void CheckUnresolvedChargeAmountRequest();
    void CheckOfflineChallengeRequests();
    void CheckOfflineConsumedTickets();

private:
    // Posts the record stored under `key` to `route` (a record that does not read is dropped), under the
    // request id `requestId` when one is given, then goes on with `next` whatever the reply.
    void ReplayStoredRecord(const char* key, std::string_view route, bool readable, const std::string& requestId,
                            std::function<void()> next);
    // The later charge report moves up to the first place, keeping its id.
    void PromoteLaterChargeAmountRequest();
    void PostNextChallengeRequest();
    void PostNextTicket();
    void Finish();

    WebApiConnection* mWebConnection = nullptr;
    bool mUpdateUserDataPending = false;
    int mChallengeRequestIndex = 0;
    int mConsumeTicketIndex = 0;
    int mTotalConsumedTickets = 0;
    // Queue entries the server answered in this replay; the rest stay for the next one.
    std::vector<QuendraService::OfflineChallengeRequest> mUnanswered;
};

} // namespace Quendra
