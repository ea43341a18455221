#pragma once
#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The raw result of the social network's login, as its service hands it over: every value is text.
struct FacebookLoginCallbackData {
    std::string user_id;
    std::string access_token;
    std::string key_hash;
    std::string opened;
    std::string permissions;
    std::string expiration_timestamp;
    std::string callback_id;
    std::string last_refresh;
    std::string declined_permissions;
    std::string cancelled;

    FacebookLoginCallbackData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
