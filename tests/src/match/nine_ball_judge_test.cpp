/*
 * Checks V2NineBallJudge by giving it hand-written shots and comparing the verdict field by field.
 * A table row holds the balls on the table, the break flag and the events in the order they
 * happened; the parameterised test turns one row into a shot and judges it. Some expectations are
 * derived instead of listed: the foul flag and ball in hand follow from the foul code, and the
 * shooter's win follows from the game being over. A separate test covers the ball lists in the
 * verdict and the lowest-ball lookup.
 */
#include "match/v2_nine_ball_judge.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quendra {
namespace {

using Foul = QuendraNetwork::NineBallFoul;
using K = V2ShotEventKind;

struct Case {
    const char* name;
    std::vector<int> onTable;
    bool isBreak;
    std::vector<V2ShotEvent> events;
    Foul foul;
    bool gameOver;
    // Stays false when the game ends: a winning 9 expects GameOver without a kept turn.
    bool turnKept;
    // True in the rows where the 9 goes down or off the table on a foul, which do not end the
    // game.
    bool respotNine;
};

V2ShotEvent Hit(int n) { return {K::CueBallHitBall, n}; }
V2ShotEvent Pot(int n) { return {K::BallPocketed, n}; }
V2ShotEvent Rail(int n) { return {K::BallHitRail, n}; }
V2ShotEvent Off(int n) { return {K::BallLeftTable, n}; }
const V2ShotEvent kCueRail{K::CueBallHitRail};
const V2ShotEvent kCuePot{K::CueBallPocketed};
const std::vector<int> kRack{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Event order decides the result: contact then cushion is fair, while cushion then contact gives
// HitRailNone. On a break the different balls at a cushion count, not the hits: 2, 3, 2, 4 is four
// hits but three balls, so it is a foul.
const Case kCases[] = {
    {"lowest first and a pot keeps the table", {3, 5, 9}, false, {Hit(3), Pot(3)}, Foul::NoFoul, false, true, false},
    {"a higher ball first is a foul even when the lowest drops",
     {3, 5, 9},
     false,
     {Hit(5), Pot(3)},
     Foul::WrongBallFirst,
     false,
     false,
     false},
    {"the lowest played into the 9 wins", {3, 5, 9}, false, {Hit(3), Pot(9)}, Foul::NoFoul, true, false, false},
    {"the 9 on the break off the 1 wins", kRack, true, {Hit(1), Rail(4), Pot(9)}, Foul::NoFoul, true, false, false},
    {"the 9 with the cue ball is a foul and comes back",
     {3, 9},
     false,
     {Hit(3), Pot(9), kCuePot},
     Foul::CueBallPocketed,
     false,
     false,
     true},
    {"the 9 off the table comes back", {3, 9}, false, {Hit(3), Off(9)}, Foul::JumpOffTable, false, false, true},
    {"a break with three balls at a cushion",
     kRack,
     true,
     {Hit(1), Rail(2), Rail(3), Rail(2), Rail(4)},
     Foul::HitRailBreak,
     false,
     false,
     false},
    {"a break with four balls at a cushion",
     kRack,
     true,
     {Hit(1), Rail(2), Rail(3), Rail(4), Rail(5)},
     Foul::NoFoul,
     false,
     false,
     false},
    {"no ball touched", {3, 9}, false, {kCueRail}, Foul::HitNone, false, false, false},
    {"no cushion after the contact", {3, 9}, false, {Hit(3)}, Foul::HitRailNone, false, false, false},
    {"the cue ball at a cushion after the contact",
     {3, 9},
     false,
     {Hit(3), kCueRail},
     Foul::NoFoul,
     false,
     false,
     false},
    {"the cue ball at a cushion before the contact does not count",
     {3, 9},
     false,
     {kCueRail, Hit(3)},
     Foul::HitRailNone,
     false,
     false,
     false},
    {"a wrong first ball keeps its foul over a late cushion",
     {2, 9},
     false,
     {Hit(9), kCueRail},
     Foul::WrongBallFirst,
     false,
     false,
     false},
    {"a later cue-ball pot replaces the first-contact foul",
     {2, 9},
     false,
     {Hit(9), kCuePot},
     Foul::CueBallPocketed,
     false,
     false,
     false},
};

class NineBallJudgeCases : public ::testing::TestWithParam<Case> {};

TEST_P(NineBallJudgeCases, Verdict) {
    const Case& c = GetParam();
    V2ShotEvents shot;
    shot.IsBreak = c.isBreak;
    shot.Events = c.events;
    const V2NineBallVerdict v = V2NineBallJudge::Judge(shot, c.onTable);
    EXPECT_EQ(v.Foul9, c.foul) << c.name;
    EXPECT_EQ(v.Foul, c.foul != Foul::NoFoul) << c.name;
    EXPECT_EQ(v.GameOver, c.gameOver) << c.name;
    // No row ends the game with a loss for the shooter, so one column serves both checks.
    EXPECT_EQ(v.ShooterWins, c.gameOver) << c.name;
    EXPECT_EQ(v.TurnKept, c.turnKept) << c.name;
    EXPECT_EQ(v.RespotNine, c.respotNine) << c.name;
    EXPECT_EQ(v.BallInHand, c.foul != Foul::NoFoul) << c.name;
}

// Generated test names end in the row's index, so the assertions print the row's own name to
// identify a failure.
INSTANTIATE_TEST_SUITE_P(Shots, NineBallJudgeCases, ::testing::ValuesIn(kCases));

TEST(NineBallJudge, TheNineStaysListedAndOthersLeaveTheTable) {
    V2ShotEvents shot;
    shot.Events = {Hit(3), Pot(3), Pot(9), kCuePot};
    // The list goes in unsorted, and the expected result is in ascending order.
    const V2NineBallVerdict v = V2NineBallJudge::Judge(shot, {9, 5, 3});
    EXPECT_EQ(v.BallsOnTable, (std::vector<int>{5, 9}));
    // The 9 is reported through NineBallOut and not in this list, because the foul keeps it among
    // the balls on the table.
    EXPECT_EQ(v.PocketedBalls, (std::vector<int>{3}));
    EXPECT_TRUE(v.NineBallOut);
    // With only the 9 left it is the ball to hit.
    EXPECT_EQ(V2NineBallJudge::Begin({9}, false).LowestBallNumber, 9);
    // Zero means no ball, as the rack starts at 1.
    EXPECT_EQ(V2NineBallJudge::LowestOf({}), 0);
}

} // namespace
} // namespace Quendra
