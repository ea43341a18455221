#pragma once
#include "records/web/session_data_request.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Facts about the client sent on every entry to the lobby ("log/setlobbysessiondata/").
struct LobbySessionDataRequest : SessionDataRequest {
    std::string UserBrowser;
    std::string UserBrowserName;
    std::string UserBrowserVersion;
    float LoadTime = 0.0f;
    std::int32_t VideoSetting = 0;
    float MusicSetting = 0.0f;
    bool SfxSetting = false;

    LobbySessionDataRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
