/*
 * Gives the challenge reply's item list and two experience values their JSON keys.
 */
#include "records/web/challenge_complete_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChallengeCompleteResponse::JsonInfo() {
    using Quendra::JsonField;
    // The list is optional, but both Xp members are plain integers that are 0 in a default-built
    // record.
    static const auto info = Quendra::JsonRecord<ChallengeCompleteResponse>(
        "QuendraService.ChallengeCompleteResponse",
        JsonField("ItemDetailData", &ChallengeCompleteResponse::ItemDetailData),
        JsonField("CurrentXp", &ChallengeCompleteResponse::CurrentXp),
        JsonField("PreviousXp", &ChallengeCompleteResponse::PreviousXp));
    return info;
}

} // namespace QuendraService
