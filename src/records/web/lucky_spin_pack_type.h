#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a lucky-spin pack.
#define QUENDRA_LUCKY_SPIN_PACK_TYPE_MEMBERS(X) \
    X(Bronze, 0)                                \
    X(Silver, 1)                                \
    X(Gold, 2)                                  \
    X(Emerald, 3)                               \
    X(Diamond, 4)                               \
    X(Korvel, 5)                                \
    X(Goose, 6)                                 \
    X(NewPack, 7)                               \
    X(LuckySpinTypeMax, 8)
enum class LuckySpinPackType : std::int32_t { QUENDRA_LUCKY_SPIN_PACK_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of LuckySpinPackType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(LuckySpinPackType, QUENDRA_LUCKY_SPIN_PACK_TYPE_MEMBERS)
#undef QUENDRA_LUCKY_SPIN_PACK_TYPE_MEMBERS

} // namespace QuendraService
