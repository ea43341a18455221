#include "records/web/steam_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SteamLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = SteamLoginData;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.SteamLoginData", JsonField("AccessToken", &R::AccessToken),
                               JsonField("UserName", &R::UserName), JsonField("SteamId", &R::SteamId));
    return info;
}

} // namespace QuendraService
