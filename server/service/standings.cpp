/*
 * Computes ratings, week limits, ranks and division rises from its arguments alone, keeping
 * nothing between calls. WeekStart and NextWeekStart choose between the same two kinds of
 * boundary, a Monday and a 1 January, so they must change together or weeks would overlap or leave
 * gaps.
 */
#include "server/service/standings.h"

#include <algorithm>
#include <cstdlib>

namespace Quendra::Standings {

std::int32_t Rating(double accountElo, const StandingsStore::Tally& tally) {
    // An Elo of 1000 with 3 wins and 5 losses gives 968; an Elo of 10 with one loss gives -6,
    // raised to 0. The cast drops any fraction.
    const double rating = accountElo + 16.0 * (tally.Wins - tally.Losses);
    return static_cast<std::int32_t>(std::max(0.0, rating));
}

namespace {

constexpr std::int64_t kDay = TimeSpan::TicksPerDay;

DateTime YearStart(DateTime at, int yearOffset) {
    const int year = std::atoi(at.ToString().substr(0, 4).c_str()) + yearOffset;
    return DateTime::FromParts(year, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).value_or(at);
}

// 1 January of the year 1 was a Monday, so whole days since then count weekdays from Monday.
DateTime MondayOf(DateTime at) {
    // Day 9 is a Wednesday: 9 % 7 is 2, so the result is day 7, the Monday before.
    const std::int64_t days = at.Ticks() / kDay;
    return DateTime((days - days % 7) * kDay, DateTimeKind::Utc);
}

} // namespace

DateTime WeekStart(DateTime now) {
    const DateTime monday = MondayOf(now);
    const DateTime newYear = YearStart(now, 0);
    return newYear > monday ? newYear : monday;
}

DateTime NextWeekStart(DateTime now) {
    const DateTime monday = DateTime(MondayOf(now).Ticks() + 7 * kDay, DateTimeKind::Utc);
    const DateTime newYear = YearStart(now, 1);
    // With 1 January on a Thursday, 30 December's week ends that Thursday, and WeekStart on the
    // Friday returns the same day.
    return newYear < monday ? newYear : monday;
}

std::map<std::string, std::int32_t> Ranks(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Score > b.Score; });
    std::map<std::string, std::int32_t> ranks;
    std::int32_t next = 1;
    // Ties still get separate ranks: scores 50, 70, 50 rank 2, 1, 3. A repeated id keeps its
    // first, better rank but uses up a number.
    for (const Entry& entry : entries) ranks.emplace(entry.UserId, next++);
    return ranks;
}

std::int32_t Trend(std::optional<std::int32_t> before, std::int32_t now) {
    if (!before || *before == now) return 0;
    // A smaller rank is better, so going from 5 to 3 is up.
    return now < *before ? 1 : 2;
}

std::optional<std::int32_t> RisenDivision(const std::vector<QuendraService::DivisionData>& divisions, double before,
                                          double after) {
    const auto of = [&divisions](double elo) -> const QuendraService::DivisionData* {
        for (const auto& d : divisions)
            if (d.MinElo <= elo && elo < d.MaxElo) return &d;
        return nullptr;
    };
    const auto* from = of(before);
    const auto* to = of(after);
    // Entering a division from none counts as a rise; otherwise the new one must have a higher
    // MinElo.
    if (!to || to == from || (from && to->MinElo <= from->MinElo)) return std::nullopt;
    return to->DivisionId;
}

} // namespace Quendra::Standings
