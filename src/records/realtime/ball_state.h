#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Where a ball is; snapshot entries carry it. Values from the peer outside the members are kept unchanged.
#define QUENDRA_BALL_STATE_MEMBERS(X) \
    X(OnTable, 0)                     \
    X(Pocketed, 1)                    \
    X(Out, 2)
enum class BallState : std::int32_t { QUENDRA_BALL_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(BallState, QUENDRA_BALL_STATE_MEMBERS)
#undef QUENDRA_BALL_STATE_MEMBERS

} // namespace QuendraNetwork
