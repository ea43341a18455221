#pragma once
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Console identity of a login request (not sent by this build).
struct PsnLoginData {
    std::optional<std::string> AuthCode;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> NpEnvironment;
    std::optional<std::string> PsnId;

    PsnLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
