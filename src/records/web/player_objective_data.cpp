/*
 * Maps a mission's keys to its members, among them its kind, state and difficulty enums, in a
 * table built once.
 */
#include "records/web/player_objective_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PlayerObjectiveData::JsonInfo() {
    using Quendra::JsonField;
    // A fresh record has Type None and State InProgress, both 0. Its Difficulty is also 0, but
    // that names no member, since Easy starts at 1.
    static const auto info = Quendra::JsonRecord<PlayerObjectiveData>(
        "QuendraService.PlayerObjectiveData", JsonField("Id", &PlayerObjectiveData::Id),
        JsonField("Type", &PlayerObjectiveData::Type), JsonField("Progress", &PlayerObjectiveData::Progress),
        JsonField("ProgressGoal", &PlayerObjectiveData::ProgressGoal), JsonField("State", &PlayerObjectiveData::State),
        JsonField("ExpireDate", &PlayerObjectiveData::ExpireDate),
        JsonField("Description", &PlayerObjectiveData::Description),
        JsonField("RewardValue", &PlayerObjectiveData::RewardValue),
        JsonField("KorvelPassObjectiveType", &PlayerObjectiveData::KorvelPassObjectiveType),
        JsonField("ImageName", &PlayerObjectiveData::ImageName),
        JsonField("Difficulty", &PlayerObjectiveData::Difficulty));
    return info;
}

} // namespace QuendraService
