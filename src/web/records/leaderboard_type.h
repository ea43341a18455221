#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which leaderboard is asked for.
enum class LeaderboardType : std::uint8_t {
    Undefined = 0,
    SeasonLeaderboard = 1,
    CountryLeaderboard = 2,
    GlobalLeaderboard = 3,
};

// The members of LeaderboardType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(LeaderboardType) {
    return std::to_array<Quendra::JsonEnumEntry<LeaderboardType>>({
        {LeaderboardType::Undefined, "Undefined"},
        {LeaderboardType::SeasonLeaderboard, "SeasonLeaderboard"},
        {LeaderboardType::CountryLeaderboard, "CountryLeaderboard"},
        {LeaderboardType::GlobalLeaderboard, "GlobalLeaderboard"},
    });
}

} // namespace QuendraService
