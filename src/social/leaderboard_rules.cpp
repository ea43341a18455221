/*
 * Holds the calculations behind the leaderboards as functions without shared state: calendar week,
 * countdown, sort orders, texts and the pinned-line decision.
 */
#include "social/leaderboard_rules.h"

#include <algorithm>
#include <cstdlib>

namespace Quendra {

namespace {
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kHour = 3600 * TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinute = 60 * TimeSpan::TicksPerSecond;
} // namespace

int LeaderboardRules::WeekOfYear(DateTime utc) {
    const int year = std::atoi(utc.ToString().substr(0, 4).c_str());
    const auto newYear = DateTime::FromParts(year, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    if (!newYear) return 1;
    // Day 0 of the calendar (1 January of the year 1) was a Monday.
    const std::int64_t firstDay = newYear->Ticks() / kDay;
    const std::int64_t dayOfYear = utc.Ticks() / kDay - firstDay;
    const std::int64_t firstWeekDays = 7 - firstDay % 7;
    // dayOfYear counts from 0. In 2023, 1 January was a Sunday, so firstWeekDays is 1 and 2
    // January, day 1, gives 2 + 0 / 7 = week 2.
    if (dayOfYear < firstWeekDays) return 1;
    return static_cast<int>(2 + (dayOfYear - firstWeekDays) / 7);
}

LeaderboardRules::Countdown LeaderboardRules::CountdownOf(DateTime next, DateTime now) {
    const std::int64_t left = (next - now).Ticks;
    // Division cuts towards zero and the seconds are dropped: 26 h 3 min 59 s gives 1, 2, 3, and
    // 90 minutes past gives 0, -1, -30.
    return {left / kDay, left / kHour % 24, left / kMinute % 60};
}

void LeaderboardRules::OrderByRank(std::vector<QuendraService::LeagueUserData>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
}

void LeaderboardRules::OrderByElo(std::vector<QuendraService::LeagueUserData>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Elo > b.Elo; });
}

std::string LeaderboardRules::EloText(std::int32_t elo) { return elo == 0 ? std::string() : std::to_string(elo); }

LeaderboardRules::TrendLook LeaderboardRules::TrendOf(std::optional<QuendraService::RankingPlayerTrendType> trend) {
    using QuendraService::RankingPlayerTrendType;
    if (trend == RankingPlayerTrendType::Up) return {false, Color(0, 1, 0, 1), 0};
    if (trend == RankingPlayerTrendType::Down) return {false, Color(1, 0, 0, 1), 180};
    // An absent trend equals neither value above, so it gets the default look too.
    return {};
}

std::optional<bool> LeaderboardRules::PinnedLineShown(const std::vector<VisibleRow>& rows, std::int32_t ownRank,
                                                      float pinnedLineY) {
    const auto own =
        std::find_if(rows.begin(), rows.end(), [ownRank](const VisibleRow& r) { return r.Rank == ownRank; });
    if (own == rows.end()) return std::nullopt;
    // The first test matters when the pinned line is itself off screen: a name at -10 counts as
    // below even with the line at -50.
    return own->NameY < 0 || own->NameY < pinnedLineY;
}

} // namespace Quendra
