#pragma once
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Games-service identity of a login request.
struct GoogleLoginData {
    std::optional<std::string> AccessToken;
    std::optional<std::string> Email;
    std::optional<std::string> GoogleId;

    GoogleLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
