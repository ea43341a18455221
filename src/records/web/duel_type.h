#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The kind of a friend duel.
#define QUENDRA_DUEL_TYPE_MEMBERS(X) \
    X(None, 0)                       \
    X(Casual, 1)                     \
    X(Ranked, 2)                     \
    X(DuelTypeMax, 3)
enum class DuelType : std::uint8_t { QUENDRA_DUEL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of DuelType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(DuelType, QUENDRA_DUEL_TYPE_MEMBERS)
#undef QUENDRA_DUEL_TYPE_MEMBERS

} // namespace QuendraService
