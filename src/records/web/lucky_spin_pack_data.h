#pragma once
#include "platform/json/guid.h"
#include "records/web/lucky_spin_item_data.h"
#include "records/web/lucky_spin_pack_type.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One lucky-spin pack.
struct LuckySpinPackData {
    std::vector<QuendraService::LuckySpinItemData> Items;
    std::int32_t PriceAmount = 0;
    QuendraService::PriceType PriceType{};
    QuendraService::LuckySpinPackType PackType{};
    std::string Name;
    Quendra::Guid LuckySpinPackId;

    LuckySpinPackData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
