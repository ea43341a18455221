// The leaderboards' own rules (header week, countdown, order, trend looks, pinned line), the news
// newness test, the player details card's slots, and the rate-us timing.
#include <gtest/gtest.h>

#include <ctime>
#include "services/rate_us_panel.h"
#include "social/detailed_player_info.h"
#include "social/leaderboard_rules.h"
#include "social/news_item.h"
#include "social/profile_panel.h"

namespace Quendra {
namespace {

using QuendraService::LeagueUserData;
using QuendraService::RankingPlayerTrendType;

// Seconds and milliseconds are zero. The result of FromParts is dereferenced unchecked, so pass
// only real calendar dates.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc);
}

// Week 1 runs from 1 January to the first Sunday, however short that is, and each Monday after it
// starts a new week. This is not ISO numbering, which puts Sunday 1 January 2023 in week 52 of the
// year before. For 28 December 2026, day 362 of the year, week 2 starts on day 5, and (362 - 5) /
// 7 = 51 weeks later comes week 53.
TEST(LeaderboardRules, WeekOneEndsOnTheFirstSundayAndLaterWeeksRunMondayToSunday) {
    struct Case {
        DateTime day;
        int week;
    } cases[] = {
        {Utc(2026, 1, 1), 1}, // a Thursday
        {Utc(2026, 1, 4), 1}, // the first Sunday
        {Utc(2026, 1, 5), 2}, // the first Monday
        {Utc(2026, 1, 11, 23, 59), 2}, {Utc(2026, 1, 12), 3},
        {Utc(2024, 1, 1), 1},                                // a Monday: week 1 is a whole week
        {Utc(2024, 1, 8), 2},          {Utc(2023, 1, 1), 1}, // a Sunday: week 1 is one day
        {Utc(2023, 1, 2), 2},          {Utc(2026, 12, 28), 53},
    };
    for (const Case& c : cases) EXPECT_EQ(LeaderboardRules::WeekOfYear(c.day), c.week) << c.day.ToString();
}

TEST(LeaderboardRules, CountdownGivesWholeDaysHoursAndMinutesAndGoesNegativeOncePast) {
    const DateTime next = Utc(2026, 3, 10, 12, 0);
    // 26 hours and 5 minutes before the deadline, written in ticks: 1565 minutes, which split into
    // 1 day, 2 hours and 5 minutes.
    const DateTime now = next - TimeSpan{(26 * 60 + 5) * 60 * TimeSpan::TicksPerSecond};
    auto left = LeaderboardRules::CountdownOf(next, now);
    EXPECT_EQ(std::tie(left.Days, left.Hours, left.Minutes), std::make_tuple(1LL, 2LL, 5LL));
    left = LeaderboardRules::CountdownOf(next, now + TimeSpan::FromSeconds(60));
    EXPECT_EQ(std::tie(left.Days, left.Hours, left.Minutes), std::make_tuple(1LL, 2LL, 4LL));
    // Ninety seconds past the deadline. Minutes may be zero or negative, but Days must stay 0:
    // rounding down instead of towards zero would give -1.
    left = LeaderboardRules::CountdownOf(next, next + TimeSpan::FromSeconds(90));
    EXPECT_LE(left.Minutes, 0);
    EXPECT_EQ(left.Days, 0);
}

// Sets just the id and the two values the orderings compare; the other fields keep their defaults.
LeagueUserData Line(const char* id, std::int32_t rank, std::int32_t elo) {
    LeagueUserData line;
    line.UserId = id;
    line.Rank = rank;
    line.Elo = elo;
    return line;
}

// Both orderings must be stable. By rank, b and b2 share rank 2 and keep their input order
// although their Elo differs; by Elo, a and b share 1200 and keep theirs, followed by c with 900
// and b2 with 800.
TEST(LeaderboardRules, RankingsOrderByRankAndFriendsByEloWithTiesInTheServersOrder) {
    std::vector<LeagueUserData> lines = {Line("c", 3, 900), Line("a", 1, 1200), Line("b", 2, 1200), Line("b2", 2, 800)};
    LeaderboardRules::OrderByRank(lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].UserId, "a");
    EXPECT_EQ(lines[1].UserId, "b");
    EXPECT_EQ(lines[2].UserId, "b2");
    EXPECT_EQ(lines[3].UserId, "c");
    // Sorts the list already ordered by rank, so a tie in Elo falls back on the order the first
    // sort left.
    LeaderboardRules::OrderByElo(lines);
    EXPECT_EQ(lines[0].UserId, "a");
    EXPECT_EQ(lines[1].UserId, "b");
    EXPECT_EQ(lines[2].UserId, "c");
    EXPECT_EQ(lines[3].UserId, "b2");
    // An Elo of 0 gives an empty text rather than a zero.
    EXPECT_EQ(LeaderboardRules::EloText(0), "");
    EXPECT_EQ(LeaderboardRules::EloText(1234), "1234");
}

TEST(LeaderboardRules, TrendLooks) {
    const auto up = LeaderboardRules::TrendOf(RankingPlayerTrendType::Up);
    EXPECT_FALSE(up.StableSprite);
    EXPECT_EQ(up.Tint, Color(0, 1, 0, 1));
    EXPECT_EQ(up.RotationZ, 0);
    const auto down = LeaderboardRules::TrendOf(RankingPlayerTrendType::Down);
    EXPECT_FALSE(down.StableSprite);
    EXPECT_EQ(down.Tint, Color(1, 0, 0, 1));
    // Down uses the same non-stable sprite as up, turned half round and tinted red.
    EXPECT_EQ(down.RotationZ, 180);
    // A missing trend and a value outside the enum both fall back to the grey stable look, so an
    // unexpected reply still draws something sensible.
    for (const auto trend : {std::optional(RankingPlayerTrendType::Stable), std::optional<RankingPlayerTrendType>{},
                             std::optional(static_cast<RankingPlayerTrendType>(7))}) {
        const auto look = LeaderboardRules::TrendOf(trend);
        EXPECT_TRUE(look.StableSprite);
        EXPECT_EQ(look.Tint, Color(0.5f, 0.5f, 0.5f, 1));
    }
}

// Each row pairs its number with its height, and larger heights are further up the screen. The
// comparison is strict: a row at exactly 200 is not below the line. The empty result differs from
// false, as it tells the caller to leave the pinned line as it is.
TEST(LeaderboardRules, PinnedLineShowsWhileTheOwnRowIsBelowItOrOffScreen) {
    const float pinned = 200;
    const std::vector<LeaderboardRules::VisibleRow> rows = {{1, 800}, {2, 700}, {3, 600}, {4, 150}, {5, -20}};
    EXPECT_EQ(LeaderboardRules::PinnedLineShown(rows, 2, pinned), false);        // above the pinned line: hidden
    EXPECT_EQ(LeaderboardRules::PinnedLineShown({{2, 200}}, 2, pinned), false);  // at its height: hidden
    EXPECT_EQ(LeaderboardRules::PinnedLineShown(rows, 4, pinned), true);         // sunk below it: shown
    EXPECT_EQ(LeaderboardRules::PinnedLineShown(rows, 5, pinned), true);         // under the screen: shown
    EXPECT_EQ(LeaderboardRules::PinnedLineShown(rows, 9, pinned), std::nullopt); // not in view: no change
}

TEST(NewsNewness, OnlyNewsAfterTheMailboxWasLastClosedAreNewAndAnUnreadableDateMakesAllNew) {
    std::vector<QuendraService::NewsItemData> news(2);
    news[0].Title = "older";
    news[0].InsertDate = Utc(2026, 12, 20, 10);
    news[1].Title = "newer";
    news[1].InsertDate = Utc(2026, 12, 26, 9);
    // The mailbox stores its closing time as local time text.
    std::tm closed{};
    // 23 December as Unix seconds, from the tick distance to the epoch. It lies more than two days
    // from either news item, so no time zone offset can change which side an item falls on.
    const std::time_t between =
        static_cast<std::time_t>((Utc(2026, 12, 23).Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    // Local time and the %c format produce the same kind of text the mailbox stores.
    localtime_r(&between, &closed);
    char text[64] = {};
    std::strftime(text, sizeof text, "%c", &closed);
    const auto unread = NewsItem::UnreadOf(news, text);
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0].Title, "newer");
    EXPECT_EQ(NewsItem::UnreadOf(news, "01/01/01").size(), 2u);
    EXPECT_EQ(NewsItem::UnreadOf(news, "not a date").size(), 2u);
}

// Power is the same for each item, so the slot choice can rest only on class, equipped flag and
// list order.
QuendraService::UserItemData Owned(QuendraService::ItemClassType kind, bool equipped, const char* name) {
    QuendraService::ItemData data;
    data.ItemClass = kind;
    data.Name = name;
    data.Power = 45;
    QuendraService::UserItemData item;
    item.ItemData = data;
    item.Equipped = equipped;
    return item;
}

TEST(PlayerDetailsCard, SlotsTakeTheFirstEquippedItemOfTheirClassInSlotOrder) {
    using QuendraService::ItemClassType;
    // The chalk comes first to show that the list's order does not decide the slot. The unequipped
    // cue must be skipped, and the second equipped cue must not replace the first.
    const std::vector<QuendraService::UserItemData> items = {
        Owned(ItemClassType::Chalk, true, "chalk"), Owned(ItemClassType::CueStick, false, "owned cue"),
        Owned(ItemClassType::CueStick, true, "first cue"), Owned(ItemClassType::CueStick, true, "second cue")};
    // The card has chalk in its fifth slot, index 4, while the profile below has it at index 3, so
    // an index from one must not be used on the other.
    const auto slots = DetailedPlayerInfo::SlotItems(items);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->ItemData->Name, "first cue");
    EXPECT_FALSE(slots[1]);
    EXPECT_FALSE(slots[2]);
    EXPECT_FALSE(slots[3]);
    ASSERT_TRUE(slots[4]);
    EXPECT_EQ(slots[4]->ItemData->Name, "chalk");
    // The profile orders its slots by class instead: cue stick 1 .. watch 5.
    const auto profile = ProfileTab::Slots(items);
    EXPECT_EQ(profile[0]->ItemData->Name, "first cue");
    EXPECT_EQ(profile[3]->ItemData->Name, "chalk");
    EXPECT_FALSE(profile[4]);
    // The fraction is cut off, not rounded: 1234.99 becomes 1234. Here a value below one gives
    // "0", unlike the leaderboard's text for an Elo of 0, which is empty.
    EXPECT_EQ(DetailedPlayerInfo::EloTextOf(1234.99), "1234");
    EXPECT_EQ(DetailedPlayerInfo::EloTextOf(0.5), "0");
    // The share of the way from the lower to the upper bound: (150 - 100) / (300 - 100) = 0.25.
    EXPECT_FLOAT_EQ(ProfileTab::LeagueProgress(150, 100, 300), 0.25f);
}

TEST(RateUs, ShownAgainFourDaysAfterItWasDismissedNotThree) {
    const std::time_t now = std::time(nullptr);
    // The current time is taken once and also passed to IsDue, so the distance in days is exact
    // however long the test runs.
    const auto daysAgo = [now](int days) { return RateUsPanel::DateText(now - days * 86400); };
    EXPECT_FALSE(RateUsPanel::IsDue(true, daysAgo(3), now));
    EXPECT_TRUE(RateUsPanel::IsDue(true, daysAgo(4), now));
    // Text that is empty or cannot be read as a date counts as due, so a damaged setting does not
    // silence the question for good.
    EXPECT_TRUE(RateUsPanel::IsDue(true, "", now));
    EXPECT_TRUE(RateUsPanel::IsDue(true, "yesterday", now));
    // A false first argument wins over the date: even without a stored dismissal nothing is due.
    EXPECT_FALSE(RateUsPanel::IsDue(false, "", now));
}

} // namespace
} // namespace Quendra
