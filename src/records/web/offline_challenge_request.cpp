/*
 * Describes the stored upload queue and its entries to the JSON code, each type through its own
 * table built on first use. The queue keeps its entries in SavedRequests, and an entry nests a
 * whole ChallengeStepResultRequest beside its Index and Url.
 */
#include "records/web/offline_challenge_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& OfflineChallengeRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<OfflineChallengeRequest>(
        "QuendraService.OfflineChallengeRequest", JsonField("Index", &OfflineChallengeRequest::Index),
        JsonField("Request", &OfflineChallengeRequest::Request), JsonField("Url", &OfflineChallengeRequest::Url));
    return info;
}

const Quendra::JsonRecordInfo& OfflineChallengeRequestData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<OfflineChallengeRequestData>(
        "QuendraService.OfflineChallengeRequestData",
        JsonField("SavedRequests", &OfflineChallengeRequestData::SavedRequests));
    return info;
}

} // namespace QuendraService
