#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A leaderboard line's movement since the last calculation.
#define QUENDRA_RANKING_PLAYER_TREND_TYPE_MEMBERS(X) \
    X(Stable, 0)                                     \
    X(Up, 1)                                         \
    X(Down, 2)                                       \
    X(RankingPlayerTrendTypeMax, 3)
enum class RankingPlayerTrendType : std::int32_t { QUENDRA_RANKING_PLAYER_TREND_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of RankingPlayerTrendType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(RankingPlayerTrendType, QUENDRA_RANKING_PLAYER_TREND_TYPE_MEMBERS)
#undef QUENDRA_RANKING_PLAYER_TREND_TYPE_MEMBERS

} // namespace QuendraService
