#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A lobby screen that can mark new content.
#define QUENDRA_SCREEN_HAS_NEW_ITEM_STATUS_MEMBERS(X) \
    X(Shop, 0)                                        \
    X(Equipment, 1)                                   \
    X(Chests, 2)                                      \
    X(Promotions, 3)                                  \
    X(Gold, 4)                                        \
    X(Chips, 5)
enum class ScreenHasNewItemStatus : std::int32_t { QUENDRA_SCREEN_HAS_NEW_ITEM_STATUS_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ScreenHasNewItemStatus by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ScreenHasNewItemStatus, QUENDRA_SCREEN_HAS_NEW_ITEM_STATUS_MEMBERS)
#undef QUENDRA_SCREEN_HAS_NEW_ITEM_STATUS_MEMBERS

} // namespace QuendraService
