/*
 * Checks the rules behind the tournament panels and the trophy cell by calling their functions
 * directly, with no engine or panel object. Tier builds the input, giving each round a reward made
 * from its tier and round index, so a returned prize reveals which record it came from. The
 * fixture loads a small dictionary before each test, since lock texts are put together from
 * localized templates and tier names.
 */
#include "frame/localization/localization.h"
#include "progression/round_entry_panel.h"
#include "progression/round_unlocked_and_champion_panel.h"
#include "progression/tournament_entry_panel.h"
#include "progression/trophy_item.h"

#include <gtest/gtest.h>

namespace Quendra {
namespace {

using Model::TournamentRoundData;
using Model::TournamentTierData;
using QuendraService::GameType;
using S = BetStepItemStateType;

// View index, level and round index are narrowed to std::uint8_t, so arguments must stay within 0
// to 255; 256 would become 0.
TournamentTierData Tier(GameType type, int tierIndex, int viewIndex, int level, bool enabled = true, int rounds = 5) {
    TournamentTierData tier;
    tier.GameType = type;
    tier.TierIndex = tierIndex;
    tier.ViewIndex = static_cast<std::uint8_t>(viewIndex);
    tier.LevelRequirement = static_cast<std::uint8_t>(level);
    tier.IsEnabled = enabled;
    // Rounds is reached through -> below, so it must hold a vector before the loop pushes into it.
    tier.Rounds = std::vector<TournamentRoundData>{};
    // Listed out of order: the rounds are shown by RoundIndex.
    for (int i = rounds - 1; i >= 0; --i) {
        TournamentRoundData round;
        round.RoundIndex = static_cast<std::uint8_t>(i);
        // Tier 1, round 4 gives 100 * 2 + 4 = 204. No reward is 0 for tier indices from 0 up,
        // which leaves 0 free to mean that no round was found.
        round.RoundReward = 100 * (tierIndex + 1) + i;
        tier.Rounds->push_back(round);
    }
    return tier;
}

struct TournamentRules : ::testing::Test {
    void SetUp() override {
        Localization::SetDictionary({{"ID_TierName0", "Rookie"},
                                     {"ID_TierName1", "Pro"},
                                     {"ID_TierName2", "Elite"},
                                     {"ID_UnlockTier", "Win {0} first"},
                                     {"ID_UnlocksAtLevel", "Level {0}"}});
    }
};

TEST_F(TournamentRules, TheListHoldsTheEnabledTiersOfTheGameTypeInViewOrder) {
    // Each unwanted entry would show up in the result: the Snooker tier as a second 0, the
    // disabled one as a 5. The first entry has the highest view index, so list order alone would
    // fail too.
    const std::vector<TournamentTierData> tiers = {
        Tier(GameType::EightBall, 2, 2, 1), Tier(GameType::Snooker, 0, 0, 1), Tier(GameType::EightBall, 0, 0, 1),
        Tier(GameType::EightBall, 5, 1, 1, false), Tier(GameType::EightBall, 1, 1, 1)};
    std::vector<int> listed;
    for (const auto& tier : TournamentEntryPanel::ListedTiers(tiers, GameType::EightBall))
        listed.push_back(tier.TierIndex);
    EXPECT_EQ(listed, (std::vector{0, 1, 2}));
    EXPECT_TRUE(TournamentEntryPanel::ListedTiers(tiers, GameType::Carom).empty());
}

TEST_F(TournamentRules, LocksByTierAndByLevelAndTheirTexts) {
    // Tier index, view index and list position agree here; only the required levels 5, 1 and 10
    // are out of step.
    const std::vector<TournamentTierData> listed = {
        Tier(GameType::EightBall, 0, 0, 5), Tier(GameType::EightBall, 1, 1, 1), Tier(GameType::EightBall, 2, 2, 10)};
    struct Case {
        std::size_t position;
        // A tier is locked by progress while it lies above highest: position 2 is locked at 1 and
        // open at 2. The level bound is inclusive, so level 10 opens a tier that requires 10.
        int highest, level;
        bool byTier, byLevel;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, 5, false, false, ""}, // a player without progress may play view 0 at its level
        {0, 0, 4, false, true, ""},  // tier index 0 never gets a lock text
        {1, 0, 9, true, false, "Win Rookie first"},
        {2, 1, 9, true, true, "Win Pro first\nLevel 10"},
        {2, 2, 9, false, true, "Level 10"},
        {2, 2, 10, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position * 100 + c.highest * 10);
        const auto& tier = listed[c.position];
        EXPECT_EQ(TournamentEntryPanel::IsLockedByTier(tier, c.highest), c.byTier);
        EXPECT_EQ(TournamentEntryPanel::IsLockedByLevel(tier, c.level), c.byLevel);
        // LockText takes the whole list because it names the tier before the locked one: position
        // 2 asks for a win in Pro, position 1. When both locks apply, the tier line comes first
        // and the level line follows after a newline.
        EXPECT_EQ(TournamentEntryPanel::LockText(listed, c.position, c.highest, c.level), c.text);
    }
}

TEST_F(TournamentRules, RoundStatesFollowTheCurrentRound) {
    const TournamentTierData tier = Tier(GameType::EightBall, 0, 0, 1);
    auto states = [&](int current) {
        std::vector<S> list;
        std::vector<int> order;
        for (const auto& model : RoundEntryPanel::LoadDataToAdapter(tier, current)) {
            list.push_back(model.State);
            order.push_back(model.RankedItem.RoundIndex);
        }
        // Tier stores its rounds from 4 down to 0, so this fails unless the adapter list is sorted
        // by RoundIndex.
        EXPECT_EQ(order, (std::vector{0, 1, 2, 3, 4}));
        return list;
    };
    EXPECT_EQ(states(2), (std::vector{S::CompletedStep, S::CompletedStep, S::CurrentStep, S::NextStep, S::LockedStep}));
    // With -1 no round is current, and round 0, the one after -1, becomes the next step.
    EXPECT_EQ(states(-1), (std::vector{S::NextStep, S::LockedStep, S::LockedStep, S::LockedStep, S::LockedStep}));
    EXPECT_EQ(states(4),
              (std::vector{S::CompletedStep, S::CompletedStep, S::CompletedStep, S::CompletedStep, S::CurrentStep}));
    // Two game types with the same tier index: the first in the login list is used.
    const std::vector<TournamentTierData> tiers = {Tier(GameType::Snooker, 1, 0, 1, true, 3),
                                                   Tier(GameType::EightBall, 1, 1, 1)};
    // Stops the test on a null result, which the following line would dereference.
    ASSERT_NE(RoundEntryPanel::FindTier(tiers, 1), nullptr);
    EXPECT_EQ(RoundEntryPanel::FindTier(tiers, 1)->GameType, GameType::Snooker);
    // An unknown tier index yields nullptr, so a caller has to test the pointer before using it.
    EXPECT_EQ(RoundEntryPanel::FindTier(tiers, 7), nullptr);
}

TEST_F(TournamentRules, AWonRoundNamesTheNextRoundOrTheChampionWithItsPrize) {
    const std::vector<TournamentTierData> tiers = {Tier(GameType::EightBall, 0, 0, 1),
                                                   Tier(GameType::EightBall, 1, 1, 1)};
    // The round index comes before the tier index: 4, 1 is the last of five rounds in tier 1,
    // hence the champion and the prize 204.
    const auto last = RoundUnlockedAndChampionPanel::ReadWonRound(tiers, 4, 1);
    EXPECT_TRUE(last.Champion);
    EXPECT_EQ(last.Prize, 204);
    const auto second = RoundUnlockedAndChampionPanel::ReadWonRound(tiers, 1, 0);
    EXPECT_FALSE(second.Champion);
    // The next round is given as a number counted from one: after winning index 1 comes index 2,
    // shown as 3.
    EXPECT_EQ(second.NextRoundNumber, 3);
    EXPECT_EQ(second.Prize, 101);
    // Stored indices that match nothing give no prize rather than a crash.
    EXPECT_EQ(RoundUnlockedAndChampionPanel::ReadWonRound(tiers, 9, 7).Prize, 0);
}

TEST_F(TournamentRules, ATrophyCellIsEarnedOnlyWithACountAndADate) {
    Localization::SetDictionary({{"ID_RankedChampion", "Rookie champion"}});
    QuendraService::TrophyItemData trophy;
    trophy.Name = "RankedChampion";
    trophy.Description = "ID_RankedChampion";
    trophy.EarnedCount = 3;
    EXPECT_FALSE(TrophyItem::IsEarned(trophy)) << "a count without a date is shown grey";
    trophy.LastGivenDate = DateTime::UtcNow();
    EXPECT_TRUE(TrophyItem::IsEarned(trophy));
    // Description is a localization key, and the cell shows its text followed by the earned count.
    EXPECT_EQ(TrophyItem::CellText(trophy), "Rookie champion x3");
    // The date is still set here, so the zero count alone makes the trophy unearned.
    trophy.EarnedCount = 0;
    EXPECT_FALSE(TrophyItem::IsEarned(trophy));
    // The file name comes from Name, not from the localized text, and the base already ends in the
    // slash that joins the two.
    EXPECT_EQ(TrophyItem::TrophyUrl("http://host/", trophy.Name), "http://host/images/trophies/RankedChampion.png");
}

} // namespace
} // namespace Quendra
