#pragma once
#include "web/records/lucky_spin_pack_data.h"

#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Lucky-spin configuration.
struct LuckySpinData {
    std::vector<QuendraService::LuckySpinPackData> LuckySpinPacks;

    LuckySpinData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
