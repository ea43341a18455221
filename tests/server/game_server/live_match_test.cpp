#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>
#include "server/game/game_server.h"
#include "tests/server/game_server/game_process.h"

namespace Quendra {
namespace {

namespace fs = std::filesystem;

constexpr int kMatchSeconds = 240;

// Both processes of a match end with the same result and points.
void ExpectOneResult(GameProcess& one, GameProcess& two, int seconds = kMatchSeconds) {
    ASSERT_TRUE(one.Wait(seconds) && two.Wait(seconds)) << one.Output() << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    EXPECT_FALSE(one.ResultAndPoints().empty()) << one.Output();
    EXPECT_EQ(one.ResultAndPoints(), two.ResultAndPoints());
}

// From the break to the result, each process simulating every shot itself: the two tables never differ,
// not even in the last bit of a rotation, so the server never has to send a side the other's. (Three-cushion's game to ten points runs some four
// hundred shots: it is played below to an agreed end score.)
class LiveGameTest : public LiveMatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LiveGameTest, TwoHeadlessGamesPlayOneMatchToTheSameResultOnOneTable) {
    const std::string room = std::string("table-") + GetParam();
    GameProcess one(1, room, mServer->Port(), mFolder, GetParam()), two(2, room, mServer->Port(), mFolder, GetParam());
    ExpectOneResult(one, two, 2 * kMatchSeconds);
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
    EXPECT_EQ(mServer->SnapshotBitDifferences(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, LiveGameTest, ::testing::Values("EightBall", "NineBall", "Carom", "Snooker"),
                         [](const auto& info) { return std::string(info.param); });

// Both players take an end score of one point offered at the start (as the carom games let them agree on
// one), so a three-cushion game ends at its first point, alike on both sides.
TEST_F(LiveMatchTest, ThreeCushionPlayedToAnAgreedEndScoreEndsAlike) {
    mServer->OfferEndScore(1);
    GameProcess one(1, "table-cushions", mServer->Port(), mFolder, "ThreeCushion"),
        two(2, "table-cushions", mServer->Port(), mFolder, "ThreeCushion");
    ExpectOneResult(one, two, 3 * kMatchSeconds);
    // The first to take it answers the other's offer too: the other side then holds that end score.
    const auto took = [](const GameProcess& game) {
        return game.Output().find("the end score 1 offered is taken") != std::string::npos;
    };
    EXPECT_TRUE(took(one) || took(two)) << one.Output() << two.Output();
    const std::string points = one.ResultAndPoints();
    EXPECT_TRUE(points.ends_with("points 1-0") || points.ends_with("points 0-1")) << points;
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
}

// One side's ball is put a little elsewhere after the break: the next snapshots differ, the shooter's
// table and turn record are taken by the other side, and from there both play on alike to one result.
TEST_F(LiveMatchTest, ATableThatDivergedIsHealedByTheShootersTurn) {
    mServer->NudgeBallOnce(2, {0.06f, 0.0f, 0.04f});
    GameProcess one(1, "table-nudged", mServer->Port(), mFolder), two(2, "table-nudged", mServer->Port(), mFolder);
    ExpectOneResult(one, two);
    EXPECT_EQ(mServer->SnapshotMismatches(), 1);
}

// One seat steps its engine at 144 frames a second, the other at 24, as a fast and a busy window would:
// both play every shot on the fixed physics step (ball in hand and the nine's respots included), so after
// every shot both hold the same table to the last bit of every position and rotation, and the match ends
// alike on both sides.
TEST_F(LiveMatchTest, SeatsAtDifferentFrameRatesEndTheMatchAlike) {
    GameProcess one(1, "table-rates", mServer->Port(), mFolder, "NineBall", {"--frame-rate", "144"}),
        two(2, "table-rates", mServer->Port(), mFolder, "NineBall", {"--frame-rate", "24"});
    ExpectOneResult(one, two, 2 * kMatchSeconds);
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
    EXPECT_EQ(mServer->SnapshotBitDifferences(), 0);
}

// Each seat shows its shots on the hit panel before striking them (the spin set, the power bar pulled and
// held): on every turn of the match, not only the first, the watching seat's bar and spin dot stand where
// the shooter's did.
TEST_F(LiveMatchTest, TheWatchingSeatsBarAndSpinDotFollowTheShooterOnEveryTurn) {
    const std::vector<std::string> posing{"--pose-shots"};
    GameProcess one(1, "table-posed", mServer->Port(), mFolder, "EightBall", posing),
        two(2, "table-posed", mServer->Port(), mFolder, "EightBall", posing);
    ExpectOneResult(one, two, 2 * kMatchSeconds);
    ExpectWatchedPoses(one, two);
}

// Both ask for a rematch from the result: the second game is played in the same room, broken by the other.
TEST_F(LiveMatchTest, ARematchBothPlayersAskForIsASecondGameInTheSameRoom) {
    const std::vector<std::string> rematch{"--rematches", "1"};
    GameProcess one(1, "table-again", mServer->Port(), mFolder, "EightBall", rematch),
        two(2, "table-again", mServer->Port(), mFolder, "EightBall", rematch);
    ASSERT_TRUE(one.Wait(2 * kMatchSeconds) && two.Wait(2 * kMatchSeconds)) << one.Output() << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    for (int game : {1, 2}) {
        const std::string a = one.GameOf(game), b = two.GameOf(game);
        ASSERT_FALSE(a.empty()) << game << one.Output();
        ASSERT_FALSE(b.empty()) << game << two.Output();
        // One seat broke; both saw the same result.
        EXPECT_NE(a.substr(0, 3), b.substr(0, 3)) << a << " / " << b;
        EXPECT_EQ(a.substr(a.find(' ')), b.substr(b.find(' ')));
    }
    EXPECT_NE(one.GameOf(1).substr(0, 3), one.GameOf(2).substr(0, 3)) << "the same seat broke both games";
    EXPECT_NE(one.Output().find("Rematch: the match scene loads again"), std::string::npos) << one.Output();
}

// The opponent leaves from the result instead: the seat that asked is told and no second game starts.
TEST_F(LiveMatchTest, ARematchTheOpponentLeavesInsteadOfIsRefused) {
    GameProcess one(1, "table-alone", mServer->Port(), mFolder, "EightBall", {"--rematches", "1"}),
        two(2, "table-alone", mServer->Port(), mFolder);
    ExpectOneResult(one, two);
    EXPECT_NE(one.Output().find("Quendra live: no rematch, the opponent left"), std::string::npos) << one.Output();
    EXPECT_TRUE(one.GameOf(2).empty());
}

TEST_F(LiveMatchTest, ACutLinkRejoinsAndTheMatchStillEndsAlike) {
    GameProcess one(1, "table-two", mServer->Port(), mFolder), two(2, "table-two", mServer->Port(), mFolder);
    // A few turns into the match, then both links cut at once.
    for (int i = 0; i < kMatchSeconds * 10 && mServer->ShotsRelayed() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(mServer->ShotsRelayed(), 3);
    mServer->DropAllLinks();
    ASSERT_TRUE(one.Wait(kMatchSeconds) && two.Wait(kMatchSeconds)) << one.Output() << two.Output();
    EXPECT_NE(one.Output().find("Trying to reconnect server.."), std::string::npos) << one.Output();
    EXPECT_NE(two.Output().find("Link notice: ID_ReconnectedToServer"), std::string::npos) << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    EXPECT_FALSE(one.Result().empty()) << one.Output();
    EXPECT_EQ(one.Result(), two.Result()) << one.Output() << two.Output();
    // Both seats play the cut shot and every one after it on one table: no round needs a heal.
    EXPECT_EQ(mServer->SnapshotMismatches(), 0) << one.Output() << two.Output();
}

TEST_F(LiveMatchTest, AServerThatForgotTheRoomRefusesTheRejoinAndTheGameSaysSo) {
    GameProcess one(1, "table-three", mServer->Port(), mFolder), two(2, "table-three", mServer->Port(), mFolder);
    for (int i = 0; i < kMatchSeconds * 10 && mServer->ShotsRelayed() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(mServer->ShotsRelayed(), 1) << one.Output() << two.Output();
    mServer->Stop();
    mServer.reset();
    StartServer();
    ASSERT_TRUE(one.Wait(kMatchSeconds) && two.Wait(kMatchSeconds)) << one.Output() << two.Output();
    for (const GameProcess* game : {&one, &two}) {
        EXPECT_NE(game->Output().find("Link notice: ID_CantReconnectToServer"), std::string::npos) << game->Output();
        EXPECT_NE(game->Output().find("the live session ended before game over"), std::string::npos) << game->Output();
        EXPECT_EQ(game->ExitCode, 1) << game->Output();
    }
}

} // namespace
} // namespace Quendra
