/*
 * Describes two optional reward lists, one for each pass, followed by the intervals and single
 * rewards of the "Plus" members.
 */
#include "records/web/season_rewards.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SeasonRewards::JsonInfo() {
    using Quendra::JsonField;
    // The three intervals sit together before the three rewards, as in the struct. They start at 0
    // in a default-constructed record, a value that cannot serve as a divisor, while the rewards
    // start unset.
    static const auto info = Quendra::JsonRecord<SeasonRewards>(
        "QuendraService.SeasonRewards", JsonField("FreePassRewards", &SeasonRewards::FreePassRewards),
        JsonField("KorvelPassRewards", &SeasonRewards::KorvelPassRewards),
        JsonField("PlusFreePassInterval", &SeasonRewards::PlusFreePassInterval),
        JsonField("PlusKorvelPassInterval", &SeasonRewards::PlusKorvelPassInterval),
        JsonField("PlusTrophyInterval", &SeasonRewards::PlusTrophyInterval),
        JsonField("PlusFreePassReward", &SeasonRewards::PlusFreePassReward),
        JsonField("PlusKorvelPassReward", &SeasonRewards::PlusKorvelPassReward),
        JsonField("PlusTrophyReward", &SeasonRewards::PlusTrophyReward));
    return info;
}

} // namespace QuendraService
