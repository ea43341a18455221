#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Shop category of a catalogue query.
#define QUENDRA_SHOP_CATEGORY_TYPE_MEMBERS(X) \
    X(IngameQuickBuy, 9)                      \
    X(InventoryOnly, 10)                      \
    X(Shop, 11)                               \
    X(Offer, 12)                              \
    X(ShopCategoryMax, 13)
enum class ShopCategoryType : std::int32_t { QUENDRA_SHOP_CATEGORY_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ShopCategoryType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ShopCategoryType, QUENDRA_SHOP_CATEGORY_TYPE_MEMBERS)
#undef QUENDRA_SHOP_CATEGORY_TYPE_MEMBERS

} // namespace QuendraService
