#pragma once
#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "duel/duelresponsefromuser".
struct DuelResponseRequest {
    std::string DuelId;
    bool Accepted = false;
    std::int32_t SubVersion = 0;
    std::int32_t MainVersion = 0;

    DuelResponseRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
