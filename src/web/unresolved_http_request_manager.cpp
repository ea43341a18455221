/*
 * Keeps requests in the settings store until the server has answered them and replays them as a
 * chain, where the callback of one post starts the next. Charge reports fill two slots, each a
 * JSON text with its request id; only the first slot is posted, and the later report moves up once
 * the first is done. mUpdateUserDataPending collects along the chain whether Finish has to fetch
 * the profile again. LoadOfflineChallengeRequests has to run before the replay, because the
 * challenge step reads the queue in memory and not the store.
 */
#include "web/unresolved_http_request_manager.h"

#include <algorithm>
#include "frame/log/logger.h"
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "web/player_data.h"
#include "records/web/charge_amount_request.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

bool UnresolvedHttpRequestManager::WriteUnresolvedVersusAIMatchToPrefs(
    const QuendraService::MatchResultRequest& request) {
    SettingsStore& store = SettingsStore::Shared();
    // The first stored result wins: a second one is refused and not merged, and the returned false
    // is the only sign of it.
    if (store.HasKey(UnresolvedRankedVersusAIKey)) return false;
    store.SetString(UnresolvedRankedVersusAIKey, Json::Write(request));
    store.Save();
    return true;
}

void UnresolvedHttpRequestManager::DeleteUnresolvedVersusAIMatchFromPrefs() {
    SettingsStore& store = SettingsStore::Shared();
    if (!store.HasKey(UnresolvedRankedVersusAIKey)) return;
    store.DeleteKey(UnresolvedRankedVersusAIKey);
    store.Save();
}

bool UnresolvedHttpRequestManager::HasUnresolvedVersusAIMatch() const {
    return SettingsStore::Shared().HasKey(UnresolvedRankedVersusAIKey);
}

std::string UnresolvedHttpRequestManager::UnresolvedVersusAIMatchText() const {
    return SettingsStore::Shared().GetString(UnresolvedRankedVersusAIKey);
}

void UnresolvedHttpRequestManager::WriteChargeAmountRequestToPrefs(const QuendraService::ChargeAmountRequest& request) {
    // Other counts are another report: one the service may have applied already must not hide them.
    WriteChargeAmountRequestsToPrefs({{Guid::NewGuid().ToString(), request}});
}

void UnresolvedHttpRequestManager::WriteChargeAmountRequestsToPrefs(const std::vector<StoredChargeReport>& reports) {
    // With three reports the error is logged, indexes 0 and 1 are stored and index 2 is dropped;
    // the call still goes through.
    if (reports.size() > 2)
        Logger::LogError("UnresolvedHttpRequestManager: " + std::to_string(reports.size()) +
                         " charge reports to store; only the first two are kept");
    SettingsStore& store = SettingsStore::Shared();
    // Fills one slot or clears it, text and id together, so no slot keeps an old id beside a new
    // text. With one report given and two stored, slot 0 is overwritten and slot 1 is deleted.
    const auto put = [&store, &reports](std::size_t index, const char* key, const char* idKey) {
        if (index < reports.size()) {
            store.SetString(key, Json::Write(reports[index].Request));
            store.SetString(idKey, reports[index].RequestId);
        } else {
            store.DeleteKey(key);
            store.DeleteKey(idKey);
        }
    };
    put(0, SpentItemChargesKey, SpentItemChargesRequestIdKey);
    put(1, LaterSpentItemChargesKey, LaterSpentItemChargesRequestIdKey);
    store.Save();
}

void UnresolvedHttpRequestManager::SettleChargeAmountRequest(const std::string& requestId) {
    SettingsStore& store = SettingsStore::Shared();
    // A key that is not stored reads as an empty text, so an empty id would match an empty slot
    // and lead to a deletion or a promotion.
    if (requestId.empty()) return;
    // Settling the later report leaves the first in place, while settling the first goes through
    // the promotion. An id that matches neither slot changes nothing.
    if (store.GetString(LaterSpentItemChargesRequestIdKey) == requestId) {
        store.DeleteKey(LaterSpentItemChargesKey);
        store.DeleteKey(LaterSpentItemChargesRequestIdKey);
        store.Save();
    } else if (store.GetString(SpentItemChargesRequestIdKey) == requestId) {
        PromoteLaterChargeAmountRequest();
    }
}

// Ends the first slot in either case. With A under id1 and B under id2 stored, B under id2 becomes
// the first and the later slot is emptied; with A alone, both slots end up empty.
void UnresolvedHttpRequestManager::PromoteLaterChargeAmountRequest() {
    SettingsStore& store = SettingsStore::Shared();
    const std::string later = store.GetString(LaterSpentItemChargesKey);
    const std::string laterId = store.GetString(LaterSpentItemChargesRequestIdKey);
    if (later.empty()) {
        store.DeleteKey(SpentItemChargesKey);
        store.DeleteKey(SpentItemChargesRequestIdKey);
    } else {
        store.SetString(SpentItemChargesKey, later);
        // A report without an id gets one as it moves up, so that its repeats can be recognised by
        // the service.
        store.SetString(SpentItemChargesRequestIdKey, laterId.empty() ? Guid::NewGuid().ToString() : laterId);
    }
    store.DeleteKey(LaterSpentItemChargesKey);
    store.DeleteKey(LaterSpentItemChargesRequestIdKey);
    store.Save();
}

void UnresolvedHttpRequestManager::DeleteChargeAmountRequestFromPrefs() {
    SettingsStore& store = SettingsStore::Shared();
    const char* keys[] = {SpentItemChargesKey, SpentItemChargesRequestIdKey, LaterSpentItemChargesKey,
                          LaterSpentItemChargesRequestIdKey};
    bool any = false;
    // The keys are tested one by one, so a slot holding only a text or only an id is cleared too,
    // and the store is saved only when something went.
    for (const char* key : keys) {
        if (!store.HasKey(key)) continue;
        store.DeleteKey(key);
        any = true;
    }
    if (any) store.Save();
}

std::string UnresolvedHttpRequestManager::ChargeAmountRequestText() const {
    return SettingsStore::Shared().GetString(SpentItemChargesKey);
}

std::string UnresolvedHttpRequestManager::ChargeAmountRequestId() {
    SettingsStore& store = SettingsStore::Shared();
    // An id without a report does not count: the text decides whether the slot is in use.
    if (store.GetString(SpentItemChargesKey).empty()) return {};
    std::string id = store.GetString(SpentItemChargesRequestIdKey);
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        // Saved before the id is handed out, so a report whose reply is lost goes out under the
        // same id at the next replay.
        store.SetString(SpentItemChargesRequestIdKey, id);
        store.Save();
    }
    return id;
}

void UnresolvedHttpRequestManager::LoadOfflineChallengeRequests() {
    const std::string text = SettingsStore::Shared().GetString(PREFS_KEY_CHALLENGE_REQUESTS);
    // Emptied first, so both early returns below leave an empty queue in memory and write that
    // same empty queue back to the store.
    QueuedChallengeRequests = {};
    if (text.empty()) {
        SaveOfflineChallengeRequests();
        return;
    }
    auto read = Json::Read<QuendraService::OfflineChallengeRequestData>(text);
    if (!read.Ok()) {
        Logger::LogError("QueuedChallengeRequests is unreadable and was dropped: " + read.Error());
        SaveOfflineChallengeRequests();
        return;
    }
    QueuedChallengeRequests = std::move(read.Value());
    // Stable, so entries with equal indexes keep their stored order: indexes 2, 0, 2 become 0, 2,
    // 2 with the two 2s as they were.
    std::stable_sort(QueuedChallengeRequests.SavedRequests.begin(), QueuedChallengeRequests.SavedRequests.end(),
                     [](const auto& a, const auto& b) { return a.Index < b.Index; });
}

void UnresolvedHttpRequestManager::SaveOfflineChallengeRequests() {
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(PREFS_KEY_CHALLENGE_REQUESTS, Json::Write(QueuedChallengeRequests));
    store.Save();
}

void UnresolvedHttpRequestManager::BeginUnresolvedHttpRequestQueue() {
    // Counts as resolved although nothing is sent, so whoever waits on the flag goes on; the
    // stored items stay for a later replay.
    if (WebApiConnection::IsOfflineModeEnabled || !mWebConnection) {
        AreHttpRequestsResolved = true;
        mUpdateUserDataPending = false;
        return;
    }
    AreHttpRequestsResolved = false;
    mUpdateUserDataPending = false;
    CheckUnresolvedVersusAIMatch();
}

// Every path calls `next` once, which keeps the chain moving; a path that forgot it would leave
// AreHttpRequestsResolved false.
void UnresolvedHttpRequestManager::ReplayStoredRecord(const char* key, std::string_view route, bool readable,
                                                      const std::string& requestId, std::function<void()> next) {
    SettingsStore& store = SettingsStore::Shared();
    const std::string text = store.GetString(key);
    if (text.empty()) return next();
    if (!readable) {
        Logger::LogError(std::string(key) + " is unreadable and was dropped");
        // Compares the characters and not the pointers. The first charge slot must be dropped by
        // promotion, or a later report would sit behind an empty first slot, where the replay does
        // not look.
        if (key == std::string_view(SpentItemChargesKey)) {
            PromoteLaterChargeAmountRequest();
        } else {
            store.DeleteKey(key);
            store.Save();
        }
        return next();
    }
    // The text goes out exactly as stored, which also lets the reply handler compare it with what
    // the store holds by then.
    mWebConnection->PostData(
        std::string(route), text,
        [this, key, text, next](const ResponseResult& reply) {
            // Removed only when the server took it, and only if it is still the stored one.
            SettingsStore& s = SettingsStore::Shared();
            // Answered is tested, not Success: a readable refusal removes the record too, since
            // sending it again would not be needed to learn the answer.
            if (reply.Answered && s.GetString(key) == text) {
                if (key == std::string_view(SpentItemChargesKey)) {
                    PromoteLaterChargeAmountRequest();
                } else {
                    s.DeleteKey(key);
                    s.Save();
                }
            }
            if (reply.Status == ResponseCode::Success) mUpdateUserDataPending = true;
            next();
        },
        requestId);
}

void UnresolvedHttpRequestManager::CheckUnresolvedVersusAIMatch() {
    // Whatever the reader makes of an empty text, ReplayStoredRecord tests for empty first, so
    // having no stored result logs no error.
    const bool readable = Json::Read<QuendraService::MatchResultRequest>(UnresolvedVersusAIMatchText()).Ok();
    // The result carries its own request id in its body.
    ReplayStoredRecord(UnresolvedRankedVersusAIKey, Routes::Result, readable, {},
                       [this] { CheckUnresolvedChargeAmountRequest(); });
}

void UnresolvedHttpRequestManager::CheckUnresolvedChargeAmountRequest() {
    // Each stored report is sent again under the id it was first sent with, so a report the service applied
    // before its reply was lost is not applied twice. A later report goes next, unless the first stayed.
    const auto replayFirst = [this](std::function<void()> next) {
        const bool readable = Json::Read<QuendraService::ChargeAmountRequest>(ChargeAmountRequestText()).Ok();
        // The id is asked for only when the report reads, because ChargeAmountRequestId may write
        // a new id to the store, which is pointless for a report about to be dropped.
        ReplayStoredRecord(SpentItemChargesKey, Routes::ReplaySetChargeAmount, readable,
                           readable ? ChargeAmountRequestId() : std::string(), std::move(next));
    };
    const auto stored = [] {
        SettingsStore& store = SettingsStore::Shared();
        return store.GetString(SpentItemChargesKey) + "\n" + store.GetString(SpentItemChargesRequestIdKey);
    };
    // A snapshot of text and id taken before the first post. The id is part of it because two
    // reports may hold the same counts.
    const std::string first = stored();
    replayFirst([this, first, stored, replayFirst] {
        // With A and B stored and A answered, B now stands in the first slot, the pair differs and
        // B is posted. If A got no answer, the pair is unchanged and B waits behind it.
        const bool moved = !ChargeAmountRequestText().empty() && stored() != first;
        if (!moved) return CheckOfflineChallengeRequests();
        replayFirst([this] { CheckOfflineChallengeRequests(); });
    });
}

void UnresolvedHttpRequestManager::CheckOfflineChallengeRequests() {
    mChallengeRequestIndex = 0;
    mUnanswered.clear();
    PostNextChallengeRequest();
}

void UnresolvedHttpRequestManager::PostNextChallengeRequest() {
    const auto& queue = QueuedChallengeRequests.SavedRequests;
    if (mChallengeRequestIndex >= static_cast<int>(queue.size())) return CheckOfflineConsumedTickets();
    // Set before the reply is known, so one queued upload is enough for a profile refresh, even if
    // it is never answered.
    mUpdateUserDataPending = true;
    // Copied, because the callback needs the entry after this call has returned.
    const QuendraService::OfflineChallengeRequest entry = queue[static_cast<std::size_t>(mChallengeRequestIndex)];
    // Moved on before posting: a post from an inactive object answers inside the call, and the
    // nested PostNextChallengeRequest would otherwise send the same entry again.
    ++mChallengeRequestIndex;
    // Recorded offline before the service's address was known, the address is the route alone.
    const bool absolute = entry.Url.starts_with("http://") || entry.Url.starts_with("https://");
    const std::string address = absolute ? entry.Url : mWebConnection->ApiHost + entry.Url;
    mWebConnection->PostToAddress(address, Json::Write(entry.Request), [this, entry](const ResponseResult& reply) {
        if (!reply.Answered) mUnanswered.push_back(entry);
        PostNextChallengeRequest();
    });
}

void UnresolvedHttpRequestManager::CheckOfflineConsumedTickets() {
    // The number of posts is fixed here, while the stored count falls by one with each success.
    // With 3 stored and the second post failing, three posts go out and 1 ticket stays stored.
    mTotalConsumedTickets = SettingsStore::Shared().GetInt(TICKETS_CONSUMED_KEY, 0);
    mConsumeTicketIndex = 0;
    PostNextTicket();
}

void UnresolvedHttpRequestManager::PostNextTicket() {
    if (mConsumeTicketIndex >= mTotalConsumedTickets) return Finish();
    // Offline the ticket would be counted again instead of sent: what is left stays for the next login.
    if (WebApiConnection::IsOfflineModeEnabled) return Finish();
    mUpdateUserDataPending = true;
    // Counted before sending for the same reason as the challenge index: the completion may run
    // inside the call.
    ++mConsumeTicketIndex;
    mWebConnection->SendConsumeTicketRequest([this] { PostNextTicket(); });
}

void UnresolvedHttpRequestManager::Finish() {
    const auto done = [this] {
        AreHttpRequestsResolved = true;
        // Uploads the server never answered stay queued for the next login.
        QueuedChallengeRequests.SavedRequests = mUnanswered;
        mUnanswered.clear();
        SaveOfflineChallengeRequests();
    };
    // Nothing pending means no challenge entry was posted, so the queue was empty and there is
    // nothing to write back.
    if (!mUpdateUserDataPending) {
        AreHttpRequestsResolved = true;
        return;
    }
    mWebConnection->PostData(std::string(Routes::GetUserData), "\"getuserdata\"",
                             [this, done](const ResponseResult& reply) {
                                 // Runs before the status is looked at, so the replay ends and the
                                 // unanswered uploads are stored even when the refresh fails.
                                 done();
                                 if (reply.Status != ResponseCode::Success || !mWebConnection->PlayerData) return;
                                 auto profile = Json::Read<QuendraService::UserData>(reply.Data);
                                 if (!profile.Ok()) {
                                     Logger::LogError("user/getuserdata/ reply unreadable: " + profile.Error());
                                     return;
                                 }
                                 mWebConnection->PlayerData->SetUserData(std::move(profile.Value()));
                                 mWebConnection->SaveUserData();
                             });
}

} // namespace Quendra
