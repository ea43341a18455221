#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The rewards of one calendar day.
struct CalendarRewardData {
    std::vector<QuendraService::ItemDetailData> ItemDetailData;
    std::int32_t Index = 0;

    CalendarRewardData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
