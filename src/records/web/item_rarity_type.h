#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Rarity of a catalogue item.
#define QUENDRA_ITEM_RARITY_TYPE_MEMBERS(X) \
    X(Undefined, 0)                         \
    X(Common, 1)                            \
    X(Uncommon, 2)                          \
    X(Rare, 3)                              \
    X(Epic, 4)                              \
    X(Legendary, 5)
enum class ItemRarityType : std::uint8_t { QUENDRA_ITEM_RARITY_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ItemRarityType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ItemRarityType, QUENDRA_ITEM_RARITY_TYPE_MEMBERS)
#undef QUENDRA_ITEM_RARITY_TYPE_MEMBERS

} // namespace QuendraService
