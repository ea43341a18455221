#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A relation between two players.
#define QUENDRA_KORVEL_RELATION_TYPE_MEMBERS(X) \
    X(RequestFriend, 0)                         \
    X(Friend, 1)
enum class KorvelRelationType : std::uint8_t { QUENDRA_KORVEL_RELATION_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of KorvelRelationType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(KorvelRelationType, QUENDRA_KORVEL_RELATION_TYPE_MEMBERS)
#undef QUENDRA_KORVEL_RELATION_TYPE_MEMBERS

} // namespace QuendraService
