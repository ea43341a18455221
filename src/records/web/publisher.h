#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The build's publisher (bit flags).
#define QUENDRA_PUBLISHER_MEMBERS(X) \
    X(Varnel, 1)                     \
    X(Tessam, 2)                     \
    X(Brosk, 4)                      \
    X(Haldor, 8)
enum class Publisher : std::uint8_t { QUENDRA_PUBLISHER_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of Publisher by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(Publisher, QUENDRA_PUBLISHER_MEMBERS)
#undef QUENDRA_PUBLISHER_MEMBERS

constexpr bool JsonEnumIsFlags(Publisher) { return true; }

} // namespace QuendraService
