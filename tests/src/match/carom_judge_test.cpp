/*
 * Feeds hand-written event lists to V2CaromJudge::Judge and checks the foul, the point and whether
 * the turn is kept. The table of shots runs through one parameterised test with white as the cue
 * ball, and a separate test lets yellow shoot. The order of events within a list matters, since
 * the verdict depends on what came before a contact.
 */
#include "match/v2_carom_judge.h"

#include <gtest/gtest.h>
#include <vector>

namespace Quendra {
namespace {

using QuendraNetwork::CaromFoul;
using K = V2ShotEventKind;
constexpr int W = 0, Y = 1, R = 2;

// Has no field for the kept turn, because the test expects it to equal the point in every row.
struct Case {
    const char* name;
    bool threeCushion;
    bool isBreak;
    std::vector<V2ShotEvent> events;
    CaromFoul foul;
    bool point;
};

// The shooter plays white; a contact names the touched ball and the striker.
V2ShotEvent Hit(int ball, int striker = W) { return {K::CueBallHitBall, ball, striker}; }
// Stands for the shooter's white ball unless another is named, so Rail(R) is a cushion that must
// not count for the shooter.
V2ShotEvent Rail(int ball = W) { return {K::BallHitRail, ball}; }

// With red, two cushions, yellow and a third cushion, only two cushions precede the second ball,
// so there is no point. That is still no foul: a missed point and a foul are separate results.
const Case kCases[] = {
    {"carom: both balls", false, false, {Hit(R), Hit(Y)}, CaromFoul::NoFoul, true},
    {"carom: one ball only", false, false, {Hit(R), Rail(), Hit(R)}, CaromFoul::NoFoul, false},
    {"carom break: red then the opponent's ball", false, true, {Hit(R), Hit(Y)}, CaromFoul::NoFoul, true},
    {"carom break: the opponent's ball first", false, true, {Hit(Y), Hit(R)}, CaromFoul::OpponentCueBallHit, false},
    {"three-cushion: red, three cushions, yellow",
     true,
     false,
     {Hit(R), Rail(), Rail(), Rail(), Hit(Y)},
     CaromFoul::NoFoul,
     true},
    {"three-cushion: red, two cushions, yellow, third cushion",
     true,
     false,
     {Hit(R), Rail(), Rail(), Hit(Y), Rail()},
     CaromFoul::NoFoul,
     false},
    {"three-cushion: three cushions first, then both balls",
     true,
     false,
     {Rail(), Rail(), Rail(), Hit(Y), Hit(R)},
     CaromFoul::NoFoul,
     true},
    {"three-cushion: the same cushion twice counts twice",
     true,
     false,
     {Hit(R), Rail(), Rail(), Rail(), Hit(Y)},
     CaromFoul::NoFoul,
     true},
    {"three-cushion: other balls' cushions do not count",
     true,
     false,
     {Hit(R), Rail(R), Rail(Y), Rail(), Rail(), Hit(Y)},
     CaromFoul::NoFoul,
     false},
    {"a ball off the table spoils the point",
     false,
     false,
     {Hit(R), Hit(Y), {K::BallLeftTable, R}},
     CaromFoul::JumpOffTable,
     false},
    {"the cue ball off the table", false, false, {Hit(R), {K::CueBallLeftTable}}, CaromFoul::JumpOffTable, false},
    {"contacts the other balls make are ignored",
     false,
     false,
     {Hit(R), Hit(R, Y), Hit(W, R)},
     CaromFoul::NoFoul,
     false},
};

class CaromJudgeCases : public ::testing::TestWithParam<Case> {};

TEST_P(CaromJudgeCases, Verdict) {
    const Case& c = GetParam();
    V2ShotEvents shot;
    shot.CueBall = W;
    shot.IsBreak = c.isBreak;
    shot.Events = c.events;
    const V2CaromVerdict v = V2CaromJudge::Judge(shot, c.threeCushion);
    EXPECT_EQ(v.FoulCarom, c.foul) << c.name;
    EXPECT_EQ(v.PointMade, c.point) << c.name;
    EXPECT_EQ(v.TurnKept, c.point) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shots, CaromJudgeCases, ::testing::ValuesIn(kCases));

// The opponent's cue ball follows from who shoots: here it is white, which the rows above use as
// the striker.
TEST(CaromJudge, TheYellowShooterScoresOffWhiteAndRed) {
    V2ShotEvents shot;
    shot.CueBall = Y;
    shot.Events = {Hit(W, Y), Hit(R, Y)};
    const V2CaromVerdict v = V2CaromJudge::Judge(shot, false);
    EXPECT_EQ(v.OpponentCueBall, QuendraNetwork::CaromBallType::White);
    EXPECT_TRUE(v.PointMade);
}

} // namespace
} // namespace Quendra
