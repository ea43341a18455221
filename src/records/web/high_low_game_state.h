#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// State of a high-low game.
#define QUENDRA_HIGH_LOW_GAME_STATE_MEMBERS(X) \
    X(Start, 0)                                \
    X(StartAgain, 1)                           \
    X(Victory, 2)                              \
    X(Defeat, 3)                               \
    X(Jackpot, 4)                              \
    X(CashedOut, 5)                            \
    X(SpinAgain, 6)                            \
    X(HighLowGameStateMax, 7)
enum class HighLowGameState : std::int32_t { QUENDRA_HIGH_LOW_GAME_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of HighLowGameState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(HighLowGameState, QUENDRA_HIGH_LOW_GAME_STATE_MEMBERS)
#undef QUENDRA_HIGH_LOW_GAME_STATE_MEMBERS

} // namespace QuendraService
