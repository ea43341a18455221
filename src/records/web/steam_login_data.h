#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Desktop-store identity of a login request (not sent by this build).
struct SteamLoginData {
    std::optional<std::string> AccessToken;
    std::optional<std::string> UserName;
    std::int64_t SteamId = 0;

    SteamLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
