#pragma once
#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A last played opponent of the interface.
struct LastPlayedData {
    std::string FbId;
    bool Won = false;

    LastPlayedData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
