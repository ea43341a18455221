#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Why a realtime connection ended.
#define QUENDRA_DISCONNECT_TYPE_MEMBERS(X) \
    X(None, 0)                             \
    X(User, 1)                             \
    X(Dropped, 2)                          \
    X(ReconnectExit, 3)                    \
    X(ReconnectFailed, 4)                  \
    X(ReconnectChancesFinished, 5)
enum class DisconnectType : std::int32_t { QUENDRA_DISCONNECT_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of DisconnectType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(DisconnectType, QUENDRA_DISCONNECT_TYPE_MEMBERS)
#undef QUENDRA_DISCONNECT_TYPE_MEMBERS

} // namespace QuendraService
