#include "records/web/lobby_session_data_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LobbySessionDataRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = LobbySessionDataRequest;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LobbySessionDataRequest", Quendra::JsonBase<SessionDataRequest>(),
        JsonField("UserBrowser", &R::UserBrowser), JsonField("UserBrowserName", &R::UserBrowserName),
        JsonField("UserBrowserVersion", &R::UserBrowserVersion), JsonField("LoadTime", &R::LoadTime),
        JsonField("VideoSetting", &R::VideoSetting), JsonField("MusicSetting", &R::MusicSetting),
        JsonField("SfxSetting", &R::SfxSetting));
    return info;
}

} // namespace QuendraService
