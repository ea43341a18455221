#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A leaderboard line's movement since the last calculation.
enum class RankingPlayerTrendType : std::int32_t {
    Stable = 0,
    Up = 1,
    Down = 2,
    RankingPlayerTrendTypeMax = 3,
};

// The members of RankingPlayerTrendType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(RankingPlayerTrendType) {
    return std::to_array<Quendra::JsonEnumEntry<RankingPlayerTrendType>>({
        {RankingPlayerTrendType::Stable, "Stable"},
        {RankingPlayerTrendType::Up, "Up"},
        {RankingPlayerTrendType::Down, "Down"},
        {RankingPlayerTrendType::RankingPlayerTrendTypeMax, "RankingPlayerTrendTypeMax"},
    });
}

} // namespace QuendraService
