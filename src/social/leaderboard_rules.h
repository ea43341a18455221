#pragma once
#include <optional>
#include <string>
#include <vector>
#include "platform/core/color.h"
#include "platform/json/date_time.h"
#include "records/web/league_user_data.h"
#include "records/web/ranking_player_trend_type.h"

namespace Quendra {

// What the leaderboards decide on their own: header week, countdown, row order, trend looks and when the
// player's own line is pinned. Pure.
struct LeaderboardRules {
    // The yellow of the player's own texts.
    static constexpr Color OwnColor{1, 0.92156863f, 0.015686275f, 1};

    // The week of the year: week 1 runs from 1 January to the first Sunday, every later week from Monday
    // to Sunday.
    static int WeekOfYear(DateTime utc);

    // Whole days, the hours part and the minutes part of `next` - `now` (negative parts once past).
    struct Countdown {
        long long Days = 0;
        long long Hours = 0;
        long long Minutes = 0;
    };
    static Countdown CountdownOf(DateTime next, DateTime now);

    // Country and global: by server rank, ascending; friends: by Elo, descending. Ties keep the order.
    static void OrderByRank(std::vector<QuendraService::LeagueUserData>& lines);
    static void OrderByElo(std::vector<QuendraService::LeagueUserData>& lines);

    // An Elo in the rows' "#" format: digits only, 0 as the empty text.
    static std::string EloText(std::int32_t elo);

    // How a trend arrow looks.
    struct TrendLook {
        bool StableSprite = true;
        Color Tint{0.5f, 0.5f, 0.5f, 1};
        float RotationZ = 0;
    };
    static TrendLook TrendOf(std::optional<QuendraService::RankingPlayerTrendType> trend);

    // One row in view: the rank it stands for and the height of its name on screen.
    struct VisibleRow {
        std::int32_t Rank = 0;
        float NameY = 0;
    };
    // Whether the own line should be pinned, from the first row in view with the own rank; none when no
    // such row is in view (nothing changes then). Below the screen (y < 0) or below the pinned line: shown.
    static std::optional<bool> PinnedLineShown(const std::vector<VisibleRow>& rows, std::int32_t ownRank,
                                               float pinnedLineY);
};

} // namespace Quendra
