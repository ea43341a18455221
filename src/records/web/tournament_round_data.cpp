#include "records/web/tournament_round_data.h"

#include "platform/json/json.h"

namespace Quendra::Model {

const Quendra::JsonRecordInfo& TournamentRoundData::JsonInfo() {
    using Quendra::JsonField;
    using R = TournamentRoundData;
    static const auto info = Quendra::JsonRecord<R>(
        "Quendra.Model.TournamentRoundData", JsonField("RoundIndex", &R::RoundIndex),
        JsonField("RoundRewardPriceType", &R::RoundRewardPriceType), JsonField("RoundReward", &R::RoundReward),
        JsonField("SkipPriceType", &R::SkipPriceType), JsonField("SkipAmount", &R::SkipAmount),
        JsonField("ContinuePriceType", &R::ContinuePriceType), JsonField("ContinueAmount", &R::ContinueAmount),
        JsonField("ShopDefinitionIdReward", &R::ShopDefinitionIdReward));
    return info;
}

} // namespace Quendra::Model
