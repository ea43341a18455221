#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which leaderboard is asked for.
#define QUENDRA_LEADERBOARD_TYPE_MEMBERS(X) \
    X(Undefined, 0)                         \
    X(SeasonLeaderboard, 1)                 \
    X(CountryLeaderboard, 2)                \
    X(GlobalLeaderboard, 3)
enum class LeaderboardType : std::uint8_t { QUENDRA_LEADERBOARD_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of LeaderboardType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(LeaderboardType, QUENDRA_LEADERBOARD_TYPE_MEMBERS)
#undef QUENDRA_LEADERBOARD_TYPE_MEMBERS

} // namespace QuendraService
