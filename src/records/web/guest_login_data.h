#pragma once
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Guest identity of a login request: the device's unique identifier.
struct GuestLoginData {
    std::optional<std::string> DeviceId;

    GuestLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
