#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// How an item is sold and used up.
#define QUENDRA_SHOP_ITEM_TYPE_MEMBERS(X) \
    X(Numerable, 0)                       \
    X(Periodic, 1)                        \
    X(Bundle, 2)                          \
    X(Permanent, 5)                       \
    X(Charged, 6)
enum class ShopItemType : std::int32_t { QUENDRA_SHOP_ITEM_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ShopItemType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ShopItemType, QUENDRA_SHOP_ITEM_TYPE_MEMBERS)
#undef QUENDRA_SHOP_ITEM_TYPE_MEMBERS

} // namespace QuendraService
