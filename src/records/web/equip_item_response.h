#pragma once
#include "records/web/item_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/equipitem/": the item and its new state.
struct EquipItemResponse {
    std::optional<QuendraService::ItemData> ItemData;
    bool IsEquipped = false;

    EquipItemResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
