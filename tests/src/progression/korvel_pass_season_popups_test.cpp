// Which season popups a lobby shows, from the season announced last and the pass its player owned.
#include <gtest/gtest.h>

#include "progression/korvel_pass_season_popups.h"

namespace Quendra {
namespace {

TEST(KorvelPassSeasonPopups, ANewSeasonIsAnnouncedOnceToReturningPlayersWithThePromiseForLastPassOwners) {
    struct Case {
        std::optional<int> announced;
        bool owned;
        int current;
        bool start, promise;
    };
    const Case cases[] = {
        {std::nullopt, false, 3, false, false}, // a player's first lobby only records the season
        {2, true, 3, true, true},               // owned the last season's pass
        {2, false, 3, true, false},             // did not own it
        {1, true, 3, true, false},              // owned a pass two seasons ago: no promise
        {3, true, 3, false, false},             // already announced
        {4, false, 3, false, false},            // a season later than the service's (clock moved back)
        {2, true, 0, false, false},             // no season came with the login
    };
    for (const Case& c : cases) {
        const auto d = KorvelPassSeasonPopups::Decide(c.announced, c.owned, c.current);
        EXPECT_EQ(d.SeasonStart, c.start) << c.announced.value_or(-1) << " -> " << c.current;
        EXPECT_EQ(d.Promise, c.promise) << c.announced.value_or(-1) << " -> " << c.current;
    }
}

} // namespace
} // namespace Quendra
