#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace Quendra::UI {

// Body of "user/getplayerdetails".
struct GetPlayerDetailsRequest {
    std::string UserId;
    bool IncludeEquippedItems = false;

    GetPlayerDetailsRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace Quendra::UI
