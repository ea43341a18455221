#pragma once
#include "platform/json/guid.h"
#include "records/web/item_class_type.h"
#include "records/web/item_rarity_type.h"
#include "records/web/item_type_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The catalogue definition of an item.
struct ItemData {
    Quendra::Guid ItemId;
    QuendraService::ItemClassType ItemClass{};
    std::string Name;
    std::string Description;
    std::int32_t Power = 0;
    std::int32_t Spin = 0;
    std::int32_t Helper = 0;
    std::int32_t Time = 0;
    std::int32_t XPBoost = 0;
    std::string ImageName;
    std::optional<QuendraService::ItemTypeData> ItemType;
    QuendraService::ItemRarityType ItemRarity{};

    ItemData() = default;
    // Every member in declaration order.
    ItemData(Quendra::Guid itemId, QuendraService::ItemClassType itemClass, std::string name, std::string description,
             std::int32_t power, std::int32_t spin, std::int32_t helper, std::int32_t time, std::int32_t xpBoost,
             std::string imageName, std::optional<QuendraService::ItemTypeData> itemType,
             QuendraService::ItemRarityType itemRarity);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
