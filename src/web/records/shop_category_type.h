#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Shop category of a catalogue query.
enum class ShopCategoryType : std::int32_t {
    IngameQuickBuy = 9,
    InventoryOnly = 10,
    Shop = 11,
    Offer = 12,
    ShopCategoryMax = 13,
};

// The members of ShopCategoryType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ShopCategoryType) {
    return std::to_array<Quendra::JsonEnumEntry<ShopCategoryType>>({
        {ShopCategoryType::IngameQuickBuy, "IngameQuickBuy"},
        {ShopCategoryType::InventoryOnly, "InventoryOnly"},
        {ShopCategoryType::Shop, "Shop"},
        {ShopCategoryType::Offer, "Offer"},
        {ShopCategoryType::ShopCategoryMax, "ShopCategoryMax"},
    });
}

} // namespace QuendraService
