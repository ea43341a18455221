#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One possible content of a chest.
struct ChestItemData {
    std::optional<std::vector<QuendraService::ItemDetailData>> ItemDetails;
    std::int32_t ViewIndex = 0;

    ChestItemData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
