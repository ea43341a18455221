#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The class of an item; one item per class from cue stick to watch can be equipped.
#define QUENDRA_ITEM_CLASS_TYPE_MEMBERS(X) \
    X(CueStick, 1)                         \
    X(Glove, 2)                            \
    X(Glass, 3)                            \
    X(Chalk, 4)                            \
    X(Watch, 5)                            \
    X(Booster, 7)                          \
    X(Ticket, 8)                           \
    X(Chest, 9)
enum class ItemClassType : std::int32_t { QUENDRA_ITEM_CLASS_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ItemClassType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ItemClassType, QUENDRA_ITEM_CLASS_TYPE_MEMBERS)
#undef QUENDRA_ITEM_CLASS_TYPE_MEMBERS

} // namespace QuendraService
