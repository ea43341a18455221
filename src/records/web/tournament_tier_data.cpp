#include "records/web/tournament_tier_data.h"

#include "platform/json/json.h"

namespace Quendra::Model {

const Quendra::JsonRecordInfo& TournamentTierData::JsonInfo() {
    using Quendra::JsonField;
    using R = TournamentTierData;
    static const auto info = Quendra::JsonRecord<R>(
        "Quendra.Model.TournamentTierData", JsonField("GameType", &R::GameType), JsonField("Publisher", &R::Publisher),
        JsonField("EntryPriceType", &R::EntryPriceType), JsonField("TierIndex", &R::TierIndex),
        JsonField("EntryGoldFee", &R::EntryGoldFee), JsonField("EntryChipFee", &R::EntryChipFee),
        JsonField("IsEnabled", &R::IsEnabled), JsonField("ViewIndex", &R::ViewIndex),
        JsonField("LevelRequirement", &R::LevelRequirement), JsonField("Rounds", &R::Rounds));
    return info;
}

} // namespace Quendra::Model
