#pragma once
#include "records/web/lucky_spin_pack_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Lucky-spin configuration.
struct LuckySpinData {
    std::vector<QuendraService::LuckySpinPackData> LuckySpinPacks;

    LuckySpinData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
