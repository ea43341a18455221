#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The season pass a mission belongs to.
#define QUENDRA_KORVEL_PASS_TYPE_MEMBERS(X) \
    X(NotSpecified, 0)                      \
    X(FreePass, 1)                          \
    X(KorvelPass, 2)
enum class KorvelPassType : std::uint8_t { QUENDRA_KORVEL_PASS_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of KorvelPassType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(KorvelPassType, QUENDRA_KORVEL_PASS_TYPE_MEMBERS)
#undef QUENDRA_KORVEL_PASS_TYPE_MEMBERS

} // namespace QuendraService
