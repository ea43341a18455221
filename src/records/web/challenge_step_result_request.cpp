/*
 * Gives the four uploaded values of a finished challenge step their JSON keys.
 */
#include "records/web/challenge_step_result_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChallengeStepResultRequest::JsonInfo() {
    using Quendra::JsonField;
    // ChallengeSet has the same enum type that ChallengeProgress lists as ChallengeItemType, so
    // the two records use different keys for it.
    static const auto info = Quendra::JsonRecord<ChallengeStepResultRequest>(
        "QuendraService.ChallengeStepResultRequest",
        JsonField("ChallengeSet", &ChallengeStepResultRequest::ChallengeSet),
        JsonField("StepNumber", &ChallengeStepResultRequest::StepNumber),
        JsonField("ResultDigest", &ChallengeStepResultRequest::ResultDigest),
        JsonField("StepStars", &ChallengeStepResultRequest::StepStars));
    return info;
}

} // namespace QuendraService
