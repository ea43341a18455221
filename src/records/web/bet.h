#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The stake of a match; packed with the game type into MatchRequest.MatchFlag.
#define QUENDRA_BET_MEMBERS(X) \
    X(Casual, 0)               \
    X(Ranked, 1)               \
    X(BetMax, 2)
enum class Bet : std::int32_t { QUENDRA_BET_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of Bet by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(Bet, QUENDRA_BET_MEMBERS)
#undef QUENDRA_BET_MEMBERS

} // namespace QuendraService
