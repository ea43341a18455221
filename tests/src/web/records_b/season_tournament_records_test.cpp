// Season pass, mission and tournament records: the constructor-only rank up and the progress operations.
#include "platform/json/json.h"
#include "records/web/rank_up_data.h"
#include "records/web/tournament_entry_response.h"
#include "records/web/user_tournament_progress_data.h"

#include <gtest/gtest.h>

namespace {

using namespace QuendraService;
using Quendra::Json;

// Builds a record field by field; std::nullopt for tier and round stands for a player who is not
// in the tournament, while the best tier must always be given.
UserTournamentProgressData Progress(GameType type, std::optional<std::uint8_t> tier, std::optional<std::uint8_t> round,
                                    std::uint8_t maxTier) {
    UserTournamentProgressData progress;
    progress.GameType = type;
    progress.CurrentTierIndex = tier;
    progress.CurrentRoundIndex = round;
    progress.MaxAchievedTierIndex = maxTier;
    return progress;
}

TEST(SeasonTournamentRecords, SetNewProgressCopiesTheIndicesAndKeepsItsGameType) {
    auto progress = Progress(GameType::EightBall, 1, 0, 1);
    // The source differs from the target in every field, so a skipped or swapped index would show:
    // 1, 0, 1 must become 3, 2, 4 while EightBall stays.
    progress.SetNewProgress(Progress(GameType::Snooker, 3, 2, 4));
    EXPECT_EQ(progress.GameType, GameType::EightBall);
    // Comparing an optional with a number is true only when it holds a value, so these lines check
    // presence as well.
    EXPECT_EQ(progress.CurrentTierIndex, 3);
    EXPECT_EQ(progress.CurrentRoundIndex, 2);
    EXPECT_EQ(progress.MaxAchievedTierIndex, 4);
    // Leaving the tournament is copied too.
    progress.SetNewProgress(Progress(GameType::Snooker, std::nullopt, std::nullopt, 4));
    EXPECT_FALSE(progress.CurrentTierIndex.has_value());
}

TEST(SeasonTournamentRecords, RemoveProgressKeepsTheBestTier) {
    auto progress = Progress(GameType::NineBall, 2, 1, 3);
    // Only the current position is cleared: tier 2, round 1, best 3 becomes null, null, 3.
    progress.RemoveProgress();
    EXPECT_FALSE(progress.CurrentTierIndex.has_value());
    EXPECT_FALSE(progress.CurrentRoundIndex.has_value());
    EXPECT_EQ(progress.MaxAchievedTierIndex, 3);
    EXPECT_EQ(progress.GameType, GameType::NineBall);
    // Cleared indices are written as null rather than left out, and the game type goes out as its
    // number, 3 for NineBall.
    EXPECT_EQ(Json::Write(progress),
              R"({"GameType":3,"CurrentTierIndex":null,"CurrentRoundIndex":null,"MaxAchievedTierIndex":3})");
}

TEST(SeasonTournamentRecords, RankUpPushTextFillsTheConstructorMembers) {
    const auto read = Json::Read<RankUpData>(R"({"OldRank":3,"NewRank":5})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().OldRank, 3);
    EXPECT_EQ(read.Value().NewRank, 5);
    // Keys are matched without regard to letter case when no exact key exists.
    EXPECT_EQ(Json::Read<RankUpData>(R"({"oldRank":3,"newrank":5})").Value().NewRank, 5);
}

TEST(SeasonTournamentRecords, EntryReplyWithoutSpentAmountsLeavesThemAbsent) {
    const auto read = Json::Read<TournamentEntryResponse>(
        R"({"SpentChips":500,"UserProgress":{"GameType":0,"CurrentTierIndex":0,"CurrentRoundIndex":0,"MaxAchievedTierIndex":0}})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().SpentChips, 500);
    // A key missing from the reply does not fail the read; its optional member simply stays empty.
    EXPECT_FALSE(read.Value().SpentGolds.has_value());
    ASSERT_TRUE(read.Value().UserProgress.has_value());
    // Index 0 is a real position, so it must not be taken for the empty state that RemoveProgress
    // leaves.
    EXPECT_EQ(read.Value().UserProgress->CurrentTierIndex, 0);
}

} // namespace
