#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The reward of one high-low milestone.
struct HighLowPacketStepData {
    std::int32_t Index = 0;
    std::optional<QuendraService::ItemDetailData> ItemDetailData{QuendraService::ItemDetailData{}};

    HighLowPacketStepData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
