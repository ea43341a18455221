#pragma once
#include "platform/json/date_time.h"

#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Social-network identity of a login request: the access token, its expiry and the social user id.
struct FBLoginData {
    std::optional<std::string> AccessToken;
    Quendra::DateTime AccessTokenExpire;
    std::optional<std::string> FBId;

    FBLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
