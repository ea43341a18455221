/*
 * Gives one challenge step's set, number and score their JSON keys.
 */
#include "records/web/challenge_progress.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChallengeProgress::JsonInfo() {
    using Quendra::JsonField;
    // The set's enum values run from 0 to 6 and then jump to 100 and 101, so they are not dense
    // indexes.
    static const auto info = Quendra::JsonRecord<ChallengeProgress>(
        "QuendraService.ChallengeProgress", JsonField("ChallengeItemType", &ChallengeProgress::ChallengeItemType),
        JsonField("ChallengeStep", &ChallengeProgress::ChallengeStep),
        JsonField("StepScore", &ChallengeProgress::StepScore));
    return info;
}

} // namespace QuendraService
