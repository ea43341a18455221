/*
 * Describes tournament progress for JSON and updates it in place, leaving the game type alone.
 */
#include "records/web/user_tournament_progress_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UserTournamentProgressData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UserTournamentProgressData>(
        "QuendraService.UserTournamentProgressData", JsonField("GameType", &UserTournamentProgressData::GameType),
        JsonField("CurrentTierIndex", &UserTournamentProgressData::CurrentTierIndex),
        JsonField("CurrentRoundIndex", &UserTournamentProgressData::CurrentRoundIndex),
        JsonField("MaxAchievedTierIndex", &UserTournamentProgressData::MaxAchievedTierIndex));
    return info;
}

// Overwrites without comparing, so a best tier of 5 becomes 3 if progress holds 3; an empty tier
// or round in progress empties this one too.
void UserTournamentProgressData::SetNewProgress(const UserTournamentProgressData& progress) {
    CurrentTierIndex = progress.CurrentTierIndex;
    CurrentRoundIndex = progress.CurrentRoundIndex;
    MaxAchievedTierIndex = progress.MaxAchievedTierIndex;
}

// Emptying differs from storing 0, which would still read as an index.
void UserTournamentProgressData::RemoveProgress() {
    CurrentTierIndex.reset();
    CurrentRoundIndex.reset();
}

} // namespace QuendraService
