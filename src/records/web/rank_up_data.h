#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A pushed season-pass rank up.
struct RankUpData {
    std::int32_t OldRank = 0;
    std::int32_t NewRank = 0;

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    RankUpData() = default;
    // Every member in declaration order.
    RankUpData(std::int32_t oldRank, std::int32_t newRank);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
