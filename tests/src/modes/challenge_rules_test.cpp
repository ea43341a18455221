// Each game's challenge judge from scripted table events to the step's stars.
#include <gtest/gtest.h>

#include "modes/challenges/challenge_step_rules.h"

namespace Quendra::UI {
namespace {

using QuendraService::GameType;
using Req = ChallengeScoreRequirement;
// And asks for enough time and enough shots together, Or for either one; the star cases below show
// the difference with 25 s and one shot against a demand of 20 and 2.
constexpr auto And = ChallengeScoreRequirementTypeEnum::And;
constexpr auto Or = ChallengeScoreRequirementTypeEnum::Or;

// The requirement for three stars comes before the one for two. With the defaults three stars need
// 20 s and 2 shots left, two stars need 5 s or 1 shot.
ChallengeStepData Base(std::map<int, CustomVector3> balls, float time = 30, Req three = {20, 2, And},
                       Req two = {5, 1, Or}) {
    return ChallengeStepData(1, 0, time, std::move(balls), three, two);
}
// The positions stay at their default, since the judge is fed events by ball id and no table is
// simulated.
std::map<int, CustomVector3> Balls(std::initializer_list<int> ids) {
    std::map<int, CustomVector3> out;
    for (int id : ids) out[id] = {};
    return out;
}
// A step started and set up as the play state does before the first shot.
template <class R>
R& Begin(R& rules) {
    // StartStep also wipes the previous attempt, so the tests call Begin again on the same rules
    // object to play a step afresh.
    rules.StartStep();
    rules.UpdateStepState();
    return rules;
}
// One tick takes one second off the step: ten ticks bring 39 down to 29.
void Ticks(ChallengeStepRules& rules, int n) {
    for (int i = 0; i < n; ++i) rules.TimerTick();
}

TEST(ChallengeRules, StepTimeAndStarsFollowTheRequirements) {
    // The expected values fit a factor of 1.3 with the fraction cut off: 45 gives 58.5 and so 58.
    // For 90 the exact product is 117, but 1.3 in single precision lies slightly below 1.3, so the
    // result falls just short and is cut to 116.
    EXPECT_EQ(ChallengeStepRules::StepTime(10), 13);
    EXPECT_EQ(ChallengeStepRules::StepTime(45), 58);
    EXPECT_EQ(ChallengeStepRules::StepTime(90), 116) << "single-precision product, truncated";
    // The requirement for two stars is the same in each case, 5 s or 1 shot. A finished step keeps
    // one star even with nothing left, and a requirement type that is neither And nor Or is not
    // met even by 99 s and 99 shots, which leaves two stars.
    struct Case {
        Req three;
        int time, shots;
        bool limit;
        int stars;
    } cases[] = {
        {{20, 2, And}, 25, 1, true, 2}, // time passes, shots do not: not three
        {{20, 2, Or}, 25, 1, true, 3},
        {{20, 2, And}, 25, 0, false, 3}, // without a limit only the time counts
        {{20, 2, Or}, 10, 5, false, 2},
        {{20, 2, Or}, 0, 0, true, 1},
        {{20, 2, static_cast<ChallengeScoreRequirementTypeEnum>(7)}, 99, 99, true, 2},
    };
    for (const Case& c : cases) {
        const ChallengeStepData step = Base({}, 30, c.three, {5, 1, Or});
        EXPECT_EQ(ChallengeStepRules::CalculateStepScore(step, c.time, c.shots, c.limit), c.stars)
            << c.time << "s " << c.shots << " shots";
    }
}

TEST(ChallengeRules, EightBallPotsEveryPlacedBallAndUndoesACueBallInThePocket) {
    // Four balls are placed but the goal is three, because ball 0 is the cue ball. The second
    // argument is the number of shots allowed.
    const EightBallChallengeStepData step(Base(Balls({0, 3, 5, 9})), 3);
    EightBallChallengeRules rules(step);
    Begin(rules);
    EXPECT_EQ(rules.GoalCount(), 3);
    EXPECT_EQ(rules.TimeLeft(), 39);
    rules.OnShot();
    rules.OnBallPocketed(3);
    rules.OnCueBallPocketed();
    EXPECT_TRUE(rules.TakeRestoreRequest()) << "the balls go back";
    // Taking the request also clears it, so the balls are put back once for each undone shot.
    EXPECT_FALSE(rules.TakeRestoreRequest());
    // The shot is judged here, once the balls rest. The events before it are collected, and the
    // cue ball in the pocket cancels the pot of ball 3.
    rules.UpdateStepState();
    EXPECT_EQ(rules.PocketedBallCount(), 0) << "the pot of the undone shot is undone too";
    EXPECT_EQ(rules.ShotsLeft(), 2) << "the shot still counts";
    rules.OnShot();
    rules.OnBallPocketed(3);
    rules.OnBallPocketed(5);
    rules.UpdateStepState();
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Playing);
    // Lowers the time from 39 to 29 s, still above the 20 s for three stars, so that the missing
    // shots alone decide the result.
    Ticks(rules, 10);
    rules.OnShot();
    rules.OnBallPocketed(9);
    rules.UpdateStepState();
    ASSERT_EQ(rules.Outcome(), ChallengeStepOutcome::Success) << "the goal on the last allowed shot";
    // Three stars need 2 shots left as well and there are 0. Two stars need 5 s or a shot, and 29
    // s is enough.
    EXPECT_EQ(rules.Stars(), 2) << "29 s but no shot left";

    Begin(rules);
    // Three shots without a pot use up the limit. The step fails when the last of them is judged.
    for (int i = 0; i < 3; ++i) {
        rules.OnShot();
        rules.UpdateStepState();
    }
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Fail) << "out of shots";
    EXPECT_EQ(rules.Stars(), 0);
}

TEST(ChallengeRules, TimerFailsAtOnceOnlyWhenNoShotRolls) {
    // A step time of 1 becomes 1.3 and is cut to 1, so one tick runs the clock out. The shot limit
    // of 0 means no limit: the shots below do not fail the step.
    const EightBallChallengeStepData step(Base(Balls({0, 1}), 1), 0);
    EightBallChallengeRules rules(step);
    Begin(rules);
    Ticks(rules, 1);
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Fail);

    Begin(rules);
    rules.OnShot();
    // The second tick comes after the clock has run out and must not end the step while the shot
    // is rolling.
    Ticks(rules, 2);
    EXPECT_TRUE(rules.IsTimedOut());
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Playing) << "the rolling shot decides";
    rules.OnBallPocketed(1);
    rules.UpdateStepState();
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Success) << "a goal reached by that shot still counts";
    // With no time left neither the 20 s nor the 5 s is met, and without a shot limit the shots do
    // not help. The finished step itself gives the one star.
    EXPECT_EQ(rules.Stars(), 1);

    Begin(rules);
    rules.OnShot();
    Ticks(rules, 2);
    // The same late shot without a pot: the fail that was held back comes when the shot is judged.
    rules.UpdateStepState();
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Fail);
}

TEST(ChallengeRules, SnookerAlternatesRedsAndColoursAndEveryFoulEndsTheStep) {
    // Balls 1 to 3 are reds, 16 and 17 colours. The target is 10 points: two reds make 2, the
    // black adds 7 for 9, and the last red reaches 10. The final 0 sets no shot limit.
    const SnookerChallengeStepData step(Base(Balls({0, 1, 2, 3, 16, 17})), 10, 0);
    SnookerChallengeRules rules(step);
    Begin(rules);
    EXPECT_TRUE(rules.IsRedOn());
    EXPECT_TRUE(rules.CanHitBall(2));
    EXPECT_FALSE(rules.CanHitBall(16));
    rules.OnShot();
    rules.OnCueBallCollision(1, 0);
    rules.OnBallPocketed(1);
    rules.OnBallPocketed(2);
    rules.UpdateStepState();
    EXPECT_EQ(rules.CurrentScore(), 2) << "two reds in one shot";
    EXPECT_FALSE(rules.IsRedOn());
    rules.OnShot();
    rules.OnCueBallCollision(16, 0);
    rules.OnBallPocketed(16);
    rules.UpdateStepState();
    // A potted colour has to return to the table, so the rules hand out its id for the caller to
    // respot.
    EXPECT_EQ(rules.TakeBallToReset(), 16) << "the black goes back on its spot";
    EXPECT_EQ(rules.CurrentScore(), 9);
    rules.OnShot();
    rules.OnBallPocketed(3);
    rules.UpdateStepState();
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Success);
    EXPECT_EQ(rules.Stars(), 3);

    // Each foul is played as the first shot of a fresh step, when a red is on. The last two also
    // pot red 1 properly, so that the foul alone can be what fails the step.
    struct Foul {
        const char* what;
        std::function<void(SnookerChallengeRules&)> shot;
    } fouls[] = {
        {"colour first on the first shot", [](auto& r) { r.OnCueBallCollision(17, 0); }},
        {"colour potted while a red is on", [](auto& r) { r.OnCueBallCollision(1, 0), r.OnBallPocketed(17); }},
        {"nothing potted", [](auto& r) { r.OnCueBallCollision(1, 0); }},
        {"cue ball in a pocket",
         [](auto& r) { r.OnCueBallCollision(1, 0), r.OnBallPocketed(1), r.OnCueBallPocketed(); }},
        {"ball off the table", [](auto& r) { r.OnCueBallCollision(1, 0), r.OnBallPocketed(1), r.OnBallLeftTable(2); }},
    };
    for (const Foul& f : fouls) {
        SCOPED_TRACE(f.what);
        Begin(rules);
        rules.OnShot();
        f.shot(rules);
        rules.UpdateStepState();
        EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Fail);
    }
    Begin(rules);
    rules.OnShot();
    rules.OnCueBallCollision(1, 0);
    rules.OnBallPocketed(1);
    rules.UpdateStepState();
    rules.OnShot();
    rules.OnCueBallCollision(2, 0); // a red first after the first shot is not tested
    // The first shot potted a red, so a colour is on and this pot alone would be in order. The 16
    // after it makes the foul.
    rules.OnBallPocketed(17);
    rules.OnBallPocketed(16);
    rules.UpdateStepState();
    EXPECT_EQ(rules.Outcome(), ChallengeStepOutcome::Fail) << "a second colour in one shot";
}

TEST(ChallengeRules, PocketlessScoresWhenTheWhiteTouchesBothAndEveryShotMustScore) {
    // The step asks for 2 points. The flag given to the rules chooses plain carom with false and
    // three cushions with true.
    const PocketlessChallengeStepData step(Base(Balls({0, 1, 2})), 2);
    PocketlessChallengeRules carom(step, false);
    Begin(carom);
    carom.OnShot();
    carom.OnCueBallCollision(2, 0);
    // The second argument is the ball that made the contact, and a contact counts for the white
    // when it is 0. Only ball 2 has been touched by the white here.
    carom.OnCueBallCollision(1, 2); // the red moving into the yellow is not the white's contact
    carom.UpdateStepState();
    EXPECT_EQ(carom.Outcome(), ChallengeStepOutcome::Fail) << "the first shot must score too";

    Begin(carom);
    for (int shot = 0; shot < 2; ++shot) {
        carom.OnShot();
        carom.OnCueBallCollision(2, 0);
        carom.OnCueBallCollision(1, 0);
        // Touching ball 2 again after the point is made must not add a second point for the same
        // shot.
        carom.OnCueBallCollision(2, 0);
        carom.UpdateStepState();
    }
    EXPECT_EQ(carom.CurrentScore(), 2) << "one point a shot";
    EXPECT_EQ(carom.Outcome(), ChallengeStepOutcome::Success);

    PocketlessChallengeRules three(step, true);
    Begin(three);
    three.OnShot();
    // Of these three rail contacts two belong to the white. Ball 2's cushion does not count
    // towards the three.
    three.OnBallRail(0), three.OnBallRail(2), three.OnBallRail(0);
    three.OnCueBallCollision(1, 0);
    three.OnCueBallCollision(2, 0);
    // No UpdateStepState runs before this check: the second ball's contact itself ends the step.
    EXPECT_EQ(three.Outcome(), ChallengeStepOutcome::Fail) << "both balls after two cushions fail at once";
    Begin(three);
    three.OnShot();
    three.OnCueBallCollision(1, 0);
    // The cushions may come between the two balls; what counts is that three are made before the
    // second ball is touched. This gives 1 of the 2 points, so the step goes on.
    three.OnBallRail(0), three.OnBallRail(0), three.OnBallRail(0);
    three.OnCueBallCollision(2, 0);
    three.UpdateStepState();
    EXPECT_EQ(three.CurrentScore(), 1);
    EXPECT_EQ(three.Outcome(), ChallengeStepOutcome::Playing);
    three.OnShot();
    three.OnBallLeftTable(2);
    EXPECT_TRUE(three.TakeRestoreRequest()) << "a ball off the table puts the balls back";
}

TEST(ChallengeRules, AStepOfTheWrongKindIsNotPlayed) {
    // A plain step lacks the data of a particular game, so Make returns nothing for it. Nine-ball
    // accepts the eight-ball kind of step, snooker does not.
    const ChallengeStepData plain = Base(Balls({0, 1}));
    EXPECT_FALSE(ChallengeStepRules::Make(GameType::EightBall, plain));
    const EightBallChallengeStepData eight(plain, 2);
    EXPECT_TRUE(ChallengeStepRules::Make(GameType::NineBall, eight));
    EXPECT_FALSE(ChallengeStepRules::Make(GameType::Snooker, eight));
}

} // namespace
} // namespace Quendra::UI
