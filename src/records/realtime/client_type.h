#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Side of a match participant as the game server assigns it. Values from the peer outside the members are kept unchanged.
#define QUENDRA_CLIENT_TYPE_MEMBERS(X) \
    X(Undefined, 0)                    \
    X(Player1, 1)                      \
    X(Player2, 2)
enum class ClientType : std::int32_t { QUENDRA_CLIENT_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(ClientType, QUENDRA_CLIENT_TYPE_MEMBERS)
#undef QUENDRA_CLIENT_TYPE_MEMBERS

} // namespace QuendraNetwork
