#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "platform/json/date_time.h"
#include "server/service/standings_store.h"
#include "records/web/division_data.h"

namespace Quendra {

// How the service turns recorded results into standings. Pure; the routes feed it from the stores.
namespace Standings {

// A player's rating: the account's Elo moved 16 up per win and 16 down per loss, never below 0.
std::int32_t Rating(double accountElo, const StandingsStore::Tally& tally);

// The start of the leaderboard week holding `now` (Monday 00:00 UTC, or 1 January when the year began
// later in that week) and the start of the next one, when the standings are calculated again.
DateTime WeekStart(DateTime now);
DateTime NextWeekStart(DateTime now);

// One ranked player: id and the value ranked on (highest first; equal values keep the input order).
struct Entry {
    std::string UserId;
    std::int64_t Score = 0;
};
// The 1-based rank of every player.
std::map<std::string, std::int32_t> Ranks(std::vector<Entry> entries);

// 0 stable, 1 up, 2 down, as the ranking's trend numbers; a player not ranked before is stable.
std::int32_t Trend(std::optional<std::int32_t> before, std::int32_t now);

// The id of the division a rating change from `before` to `after` rose into, or none when the player
// stays, falls or `after` lies in no division. A division holds MinElo <= rating < MaxElo; the first
// listed holding a rating is its division.
std::optional<std::int32_t> RisenDivision(const std::vector<QuendraService::DivisionData>& divisions, double before,
                                          double after);

} // namespace Standings

} // namespace Quendra
