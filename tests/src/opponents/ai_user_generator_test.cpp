/*
 * Checks the computer opponent's profile at three levels: the Elo draw, the name draw and the
 * whole profile. The first two are static calls fed with a seeded Random, so their results repeat
 * from run to run. The profile comes from a shared generator instance that keeps what it made,
 * which lets the last test compare the stored AIUser with the returned one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include "opponents/ai_user_generator.h"
#include "platform/core/random.h"
#include "records/web/division_data.h"
#include "records/web/item_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"

namespace Quendra {
namespace {

TEST(AIUserGeneratorTest, EloFallsInTheBandOfThePlayersElo) {
    // lo and hi are the lowest and highest Elo that may be drawn for elo. For 750 and 1000 they
    // lie 180 below and 29 above it, for the other three 1100 and 111 below: 1000 gives 820 to
    // 1029, 500 gives -600 to 389.
    struct Case {
        double elo, lo, hi;
    };
    // Upper bounds included here: the draws exclude toInt(top) itself.
    const Case cases[] = {
        {500, -600, 389}, {1000, 820, 1029}, {2100, 1000, 1989}, {750, 570, 779}, {-100, -1200, -211}};
    Random random(7);
    for (const Case& c : cases) {
        double seenLo = 1e9, seenHi = -1e9;
        // The widest band holds 990 whole values, so 4000 draws are plenty to come within 5 of
        // both ends.
        for (int i = 0; i < 4000; ++i) {
            const double elo = AIUserGenerator::CalculateAIUserElo(c.elo, random);
            ASSERT_EQ(elo, std::floor(elo));
            seenLo = std::min(seenLo, elo), seenHi = std::max(seenHi, elo);
        }
        EXPECT_GE(seenLo, c.lo) << c.elo;
        EXPECT_LE(seenHi, c.hi) << c.elo;
        // Both ends are reached, so the band is the whole range and not a narrower one.
        EXPECT_LE(seenLo, c.lo + 5) << c.elo;
        EXPECT_GE(seenHi, c.hi - 5) << c.elo;
    }
    EXPECT_EQ(AIUserGenerator::CalculateAIUserElo(std::nan(""), random), 1000.0);
    EXPECT_EQ(AIUserGenerator::CalculateAIUserElo(1e12, random), 1000.0)
        << "out of range falls back instead of overflowing";
}

TEST(AIUserGeneratorTest, NameIsAGuestNumberAndNeverThePlayersOwn) {
    const std::regex guest("Guest[1-9][0-9]{4}");
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random probe(seed);
        const std::string first = AIUserGenerator::GenerateAIUserName("", probe);
        ASSERT_TRUE(std::regex_match(first, guest)) << first;
        // The player holding exactly the name the draw gives first gets another.
        Random again(seed);
        // The same seed repeats the first draw, so without a comparison against the player's name
        // this would return first again.
        const std::string name = AIUserGenerator::GenerateAIUserName(first, again);
        EXPECT_TRUE(std::regex_match(name, guest));
        EXPECT_NE(name, first);
    }
}

TEST(AIUserGeneratorTest, ProfileHasDivisionOfItsEloAndTheCueAndChalk) {
    using QuendraService::DivisionData;
    // A gap from 100000 to 200000 leaves a profile there without a division.
    const std::vector<DivisionData> divisions{DivisionData(0, "Low", -1e6, 100000.0),
                                              DivisionData(1, "High", 200000.0, 1e6)};
    AIUserGenerator& generator = AIUserGenerator::Instance();
    const auto user = generator.GenerateAIUser(divisions, "Guest12345", 1000.0);
    ASSERT_TRUE(user);
    EXPECT_EQ(generator.AIUser, user);
    EXPECT_EQ(user->DisplayName, user->Name);
    EXPECT_NE(user->Name, "Guest12345");
    // XP takes the Elo passed in as it stands; no new Elo is drawn from the band here.
    EXPECT_EQ(user->XP, 1000);
    ASSERT_TRUE(user->DivisionData);
    EXPECT_EQ(user->DivisionData->DivisionName, "Low");
    EXPECT_FALSE(generator.GenerateAIUser(divisions, "P", 150750.0)->DivisionData) << "Elo in the gap";
    EXPECT_FALSE(generator.GenerateAIUser(std::nullopt, "P", 1000.0)->DivisionData);
    const auto& items = *generator.AIUser->UserItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemData->Name, "Dastrow");
    EXPECT_EQ(items[0].ItemData->Power, 40);
    EXPECT_EQ(items[0].ItemData->Spin, 60);
    EXPECT_EQ(items[1].ItemData->Name, "Aragonite");
    EXPECT_EQ(items[1].ItemData->ItemClass, QuendraService::ItemClassType::Chalk);
    EXPECT_TRUE(items[0].Equipped && items[1].Equipped);
}

} // namespace
} // namespace Quendra
