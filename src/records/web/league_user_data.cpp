#include "records/web/league_user_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LeagueUserData::JsonInfo() {
    using Quendra::JsonField;
    using R = LeagueUserData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LeagueUserData", JsonField("UserId", &R::UserId), JsonField("Rank", &R::Rank),
        JsonField("FacebookId", &R::FacebookId), JsonField("Name", &R::Name), JsonField("Surname", &R::Surname),
        JsonField("Elo", &R::Elo), JsonField("FlagShown", &R::FlagShown), JsonField("Location", &R::Location),
        JsonField("PlayerOnlineState", &R::PlayerOnlineState), JsonField("ImageUrl", &R::ImageUrl),
        JsonField("Trend", &R::Trend), JsonField("DisplayName", &R::DisplayName), JsonField("AppleId", &R::AppleId),
        JsonField("UserKorvelPassRank", &R::UserKorvelPassRank));
    return info;
}

} // namespace QuendraService
