/*
 * Feeds the snooker judge hand-written lists of shot events and checks its verdicts, with no table
 * or physics involved. Frame builds the balls and Shot passes the events to the judge, which also
 * updates the frame it is given, so successive shots on one frame play out a sequence. The score
 * is not kept in the frame: it goes in as two arguments and comes back in the verdict, and a test
 * with several shots has to hand it on. Single fouls are rows of a table, while the order of
 * balls, the end of the frame and conceding have tests of their own.
 */
#include "match/v2_snooker_judge.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Quendra {
namespace {

using QuendraNetwork::SnookerFoulType;
using QuendraNetwork::SnookerPenaltyType;
using K = V2ShotEventKind;
using T = SnookerBallType;

// Ball ids as the table gives them: reds 1.., black 16, blue 17, brown 18, green 19, pink 20, yellow 21.
constexpr int kBlack = 16, kBlue = 17, kBrown = 18, kGreen = 19, kPink = 20, kYellow = 21;

// Always lists all six colours and flags those not passed in as off, so Frame(0, {kBlack}) still
// holds six balls with only the black on. Reds take the ids 1 to reds; with 15 of them they end
// just below the black's 16, and one more would share its id.
V2SnookerFrame Frame(int reds, std::vector<int> colours = {kBlack, kBlue, kBrown, kGreen, kPink, kYellow}) {
    std::vector<V2SnookerBallView> balls;
    for (int id = 1; id <= reds; ++id) balls.push_back({id, T::Red, true, false, false});
    const auto type = [](int id) {
        switch (id) {
        case kBlack: return T::Black;
        case kBlue: return T::Blue;
        case kBrown: return T::Brown;
        case kGreen: return T::Green;
        case kPink: return T::Pink;
        default: return T::Yellow;
        }
    };
    for (int id : {kBlack, kBlue, kBrown, kGreen, kPink, kYellow}) {
        const bool on = std::find(colours.begin(), colours.end(), id) != colours.end();
        balls.push_back({id, type(id), on, false, true});
    }
    return V2SnookerJudge::NewFrame(balls);
}

V2ShotEvent Hit(int id) { return {K::CueBallHitBall, id}; }
V2ShotEvent Pot(int id) { return {K::BallPocketed, id}; }
// Highest value first: black 7, pink 6, blue 5, brown 4, green 3, yellow 2. Vectors compare
// element by element, so the judge has to list the balls on in this same order.
const std::vector<T> kAllColours{T::Black, T::Pink, T::Blue, T::Brown, T::Green, T::Yellow};

// The frame is taken by reference because the judge moves it on to the next turn. Tests that only
// look at the ball on can leave the score at 0 to 0.
V2SnookerVerdict Shot(V2SnookerFrame& frame, std::vector<V2ShotEvent> events, int shooter = 0, int opponent = 0,
                      V2SnookerTurnEnd end = V2SnookerTurnEnd::Shot) {
    V2ShotEvents shot;
    shot.Events = std::move(events);
    return V2SnookerJudge::Judge(shot, frame, shooter, opponent, end);
}

struct FoulCase {
    const char* name;
    std::vector<V2ShotEvent> events;
    V2SnookerTurnEnd end;
    SnookerFoulType foul;
    int penalty;
    bool ballInHand;
};

// Every row is played on a full frame with a red on. A penalty is the value of the ball concerned
// but at least 4, and the dearest foul of the shot counts. Yellow first (2, so 4) and then green
// potted (3, so 4) is a tie, and the first foul stays; with the pink potted instead, 6 beats 4 and
// the foul becomes WrongPocketed. Ball in hand is separate from this: potting the cue ball after
// the black grants it although the foul stays HitWrong at 7.
const FoulCase kFouls[] = {
    {"pink first while reds are on", {Hit(kPink)}, V2SnookerTurnEnd::Shot, SnookerFoulType::HitWrong, 6, false},
    {"nothing touched", {}, V2SnookerTurnEnd::Shot, SnookerFoulType::HitNone, 4, false},
    {"time up without a contact is not a miss", {}, V2SnookerTurnEnd::TimeUp, SnookerFoulType::TimeUp, 4, false},
    {"cue ball in after the black",
     {Hit(kBlack), {K::CueBallPocketed}},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::HitWrong,
     7,
     true},
    {"cue ball off after a red",
     {Hit(1), {K::CueBallLeftTable}},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::CueBallJumpOff,
     4,
     true},
    {"a red and a colour off a red",
     {Hit(1), Pot(1), Pot(kBlue)},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::WrongPocketed,
     5,
     false},
    {"equal penalties keep the first foul",
     {Hit(kYellow), Pot(kGreen)},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::HitWrong,
     4,
     false},
    {"a higher penalty replaces it",
     {Hit(kYellow), Pot(kPink)},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::WrongPocketed,
     6,
     false},
    {"a colour off the table",
     {Hit(1), {K::BallLeftTable, kBlack}},
     V2SnookerTurnEnd::Shot,
     SnookerFoulType::OtherJumpOff,
     7,
     false},
};

class SnookerFouls : public ::testing::TestWithParam<FoulCase> {};

TEST_P(SnookerFouls, CostTheValueOfTheBallConcernedAtLeastFour) {
    const FoulCase& c = GetParam();
    V2SnookerFrame frame = Frame(15);
    // The two scores differ so that points given to the wrong side would show. For the pink hit
    // first, the opponent goes from 20 to 26 and the shooter stays at 10.
    const V2SnookerVerdict v = Shot(frame, c.events, 10, 20, c.end);
    EXPECT_EQ(v.SnookyFoul.Foul, c.foul) << c.name;
    EXPECT_EQ(v.Penalty, c.penalty) << c.name;
    EXPECT_EQ(v.Point, 0) << c.name;
    EXPECT_EQ(v.OpponentPoints, 20 + c.penalty) << c.name;
    EXPECT_EQ(v.ShooterPoints, 10) << c.name;
    EXPECT_EQ(v.BallInHand, c.ballInHand) << c.name;
    EXPECT_FALSE(v.TurnKept) << c.name;
    // After a foul with reds left the next player is on a red.
    EXPECT_EQ(frame.BallOnTypes, std::vector<T>{T::Red}) << c.name;
}

// TEST_P gives only the body; this line makes one test of each row in kFouls, so a new row needs
// no further code.
INSTANTIATE_TEST_SUITE_P(Turns, SnookerFouls, ::testing::ValuesIn(kFouls));

// Two reds in one shot score 2, the black makes it 9 and goes back on its spot, and the next red
// makes it 10. That last shot uses red 3 because reds 1 and 2 are already down.
TEST(SnookerJudge, RedsAndColoursInTurnWithColoursRespotted) {
    V2SnookerFrame frame = Frame(15);
    V2SnookerVerdict v = Shot(frame, {Hit(1), Pot(1), Pot(2)});
    EXPECT_EQ(v.Point, 2);
    EXPECT_TRUE(v.TurnKept);
    EXPECT_EQ(frame.BallOnTypes, kAllColours);
    v = Shot(frame, {Hit(kBlack), Pot(kBlack)}, v.ShooterPoints, 0);
    EXPECT_EQ(v.ShooterPoints, 9);
    EXPECT_EQ(v.Respotted, std::vector<int>{kBlack});
    EXPECT_EQ(frame.BallOnTypes, std::vector<T>{T::Red});
    v = Shot(frame, {Hit(3), Pot(3)}, 9, 0);
    EXPECT_EQ(v.ShooterPoints, 10);
}

// The green is worth 3, so the minimum of 4 applies. Only the green is respotted: a red potted in
// a foul stays down.
TEST(SnookerJudge, ARedAndAColourTogetherIsAFoulAndTheColourGoesBack) {
    V2SnookerFrame frame = Frame(15);
    const V2SnookerVerdict v = Shot(frame, {Hit(1), Pot(1), Pot(kGreen)});
    EXPECT_EQ(v.SnookyFoul.Foul, SnookerFoulType::WrongPocketed);
    EXPECT_EQ(v.Penalty, 4);
    EXPECT_EQ(v.Respotted, std::vector<int>{kGreen});
}

// The same pot is treated differently by phase. The pink is the free colour after the last red and
// comes back; the yellow is potted as the ball on in the clearance, so nothing is respotted and
// the green is next.
TEST(SnookerJudge, TheFreeColourAfterTheLastRedComesOnceThenTheClearance) {
    V2SnookerFrame frame = Frame(1);
    V2SnookerVerdict v = Shot(frame, {Hit(1), Pot(1)});
    EXPECT_EQ(frame.BallOnTypes, kAllColours);
    // The colour after the last red goes back, then the yellow is on and stays down.
    v = Shot(frame, {Hit(kPink), Pot(kPink)}, v.ShooterPoints, 0);
    EXPECT_EQ(v.Respotted, std::vector<int>{kPink});
    EXPECT_EQ(frame.BallOnTypes, std::vector<T>{T::Yellow});
    v = Shot(frame, {Hit(kYellow), Pot(kYellow)}, v.ShooterPoints, 0);
    EXPECT_TRUE(v.Respotted.empty());
    EXPECT_EQ(frame.BallOnTypes, std::vector<T>{T::Green});
}

TEST(SnookerJudge, TheLastRedInAFoulLeavesAllColoursForTheNextPlayer) {
    V2SnookerFrame frame = Frame(1);
    Shot(frame, {Hit(1), Pot(1), {K::CueBallPocketed}});
    EXPECT_EQ(frame.BallOnTypes, kAllColours);
    // The choice of any colour has already been handed to the next player, so the flag must not be
    // left set to grant it a second time.
    EXPECT_FALSE(frame.OneMoreTimeAllColors);
}

TEST(SnookerJudge, TheFinalBlackEndsTheFrameOrIsRespottedOnATie) {
    {
        V2SnookerFrame frame = Frame(0, {kBlack});
        // Puts the frame into the clearance by hand: with the free colour cleared first,
        // TryRedBallOn works out the ball on again and, as only the black is left, marks it as the
        // last ball.
        frame.OneMoreTimeAllColors = false;
        V2SnookerJudge::TryRedBallOn(frame);
        ASSERT_TRUE(frame.LastBall);
        // The black takes the shooter from 40 to 47 against 30, so the frame is over and won.
        const V2SnookerVerdict v = Shot(frame, {Hit(kBlack), Pot(kBlack)}, 40, 30);
        EXPECT_TRUE(v.GameOver);
        EXPECT_TRUE(v.ShooterWins);
    }
    {
        V2SnookerFrame frame = Frame(0, {kBlack});
        frame.OneMoreTimeAllColors = false;
        V2SnookerJudge::TryRedBallOn(frame);
        // 30 plus 7 ties with 37, so the frame goes on: the black returns, is the only ball on,
        // and the shooter stays at the table.
        const V2SnookerVerdict v = Shot(frame, {Hit(kBlack), Pot(kBlack)}, 30, 37);
        EXPECT_FALSE(v.GameOver);
        EXPECT_EQ(v.Respotted, std::vector<int>{kBlack});
        EXPECT_TRUE(v.TurnKept);
        EXPECT_EQ(frame.BallOnTypes, std::vector<T>{T::Black});
    }
    {
        V2SnookerFrame frame = Frame(0, {kBlack});
        frame.OneMoreTimeAllColors = false;
        V2SnookerJudge::TryRedBallOn(frame);
        // With the cue ball down as well, the pot is a foul. The opponent gets 7, from 20 to 27,
        // and the black goes back instead of ending the frame, although the shooter still leads
        // with 30.
        const V2SnookerVerdict v = Shot(frame, {Hit(kBlack), Pot(kBlack), {K::CueBallPocketed}}, 30, 20);
        EXPECT_FALSE(v.GameOver);
        EXPECT_EQ(v.OpponentPoints, 27);
        EXPECT_EQ(v.Respotted, std::vector<int>{kBlack});
    }
}

// The arguments are the conceding player's score, the other score and the reds left. The colours
// are worth 2+3+4+5+6+7 = 27, and each red adds 8 with a black after it. Being behind by exactly
// that much is enough: 27 without reds and 35 with one, but not 26 or 34. A player in the lead
// cannot concede.
TEST(SnookerJudge, ConcedeWhenTheRemainingPointsCannotCatchUp) {
    EXPECT_TRUE(V2SnookerJudge::CanConcede(0, 30, 0));
    EXPECT_TRUE(V2SnookerJudge::CanConcede(0, 27, 0));
    EXPECT_FALSE(V2SnookerJudge::CanConcede(0, 26, 0));
    EXPECT_FALSE(V2SnookerJudge::CanConcede(0, 34, 1));
    EXPECT_TRUE(V2SnookerJudge::CanConcede(0, 35, 1));
    EXPECT_FALSE(V2SnookerJudge::CanConcede(40, 10, 0));
}

} // namespace
} // namespace Quendra
