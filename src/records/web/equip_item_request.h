#pragma once
#include "records/web/item_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "items/equipitem/".
struct EquipItemRequest {
    std::optional<QuendraService::ItemData> ItemData;
    bool Equip = false;

    EquipItemRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
