#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// How an item is sold and used up.
enum class ShopItemType : std::int32_t {
    Numerable = 0,
    Periodic = 1,
    Bundle = 2,
    Permanent = 5,
    Charged = 6,
};

// The members of ShopItemType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ShopItemType) {
    return std::to_array<Quendra::JsonEnumEntry<ShopItemType>>({
        {ShopItemType::Numerable, "Numerable"},
        {ShopItemType::Periodic, "Periodic"},
        {ShopItemType::Bundle, "Bundle"},
        {ShopItemType::Permanent, "Permanent"},
        {ShopItemType::Charged, "Charged"},
    });
}

} // namespace QuendraService
