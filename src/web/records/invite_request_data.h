#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A social-network invitation.
struct InviteRequestData {
    std::string RequestId;
    std::optional<std::vector<std::string>> To;

    InviteRequestData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
