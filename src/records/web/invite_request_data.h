#pragma once
#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
