// The nine-ball, snooker and carom states through their matches, with each shot's table events
// reported to the orchestrator as the ball bodies would (no physics shot), on the real tables.
#include "content/match/local_match_launcher.h"
#include "match/v2_carom_rules.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_korvel_player.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "platform/engine/game_object.h"
#include "table/v2_ball.h"
#include "tests/src/match/game_type_match.h"
#include "web/web_api_connection.h"

#include <gtest/gtest.h>
#include <string>

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;

struct GameTypeStates : Testing::GameTypeMatch {
    int Turn() { return gm->States()->TurnNumber; }
    static GameObject* Named(const std::string& name) { return GameObject::Find(name); }
    // Waits until the player on turn may shoot.
    void ReadyToShoot() {
        ASSERT_TRUE(StepUntil([&] {
            return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->AreSnookerBallResting() &&
                   gm->IsNineBallResting();
        })) << "state "
            << State();
    }
    // A shot as the table reports it: the events run, the balls (which never moved) rest, the record
    // goes out and the states move on.
    template <class Events>
    void Shot(Events events) {
        ReadyToShoot();
        V2MatchRig::Shots(*gm).OnShotApplied();
        events();
        ASSERT_TRUE(StepUntil(
            [&] { return !gm->States()->TurnSync.IsRequested() && !gm->States()->TurnSync.IsSnapshotSent(); }));
        Step(3);
    }
};

TEST_F(GameTypeStates, NineBallFromTheBreakThroughFoulsAndRunOutsToTheNine) {
    Launch(GameType::NineBall);
    auto& rules = dynamic_cast<V2NineBallRules&>(*gm->Rules());
    V2EightballReposition& rep = *gm->PoolReposition();
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && rep.IsActive() && gm->AreBallsResting(); }));
    Step(4);

    // A run-out while placing for the break: the other player gets ball in hand anywhere, and no break
    // follows.
    const auto breaker = Current();
    V2MatchRig::Network(*gm).TurnTimerRunout(Turn() - 1);
    EXPECT_EQ(State(), 1) << "a notice for another turn changes nothing";
    V2MatchRig::Network(*gm).TurnTimerRunout(Turn());
    EXPECT_EQ(State(), 4);
    EXPECT_NE(Current(), breaker);
    ASSERT_TRUE(StepUntil([&] { return rep.IsActive() && gm->AreBallsResting(); }));
    Step(4);
    ASSERT_TRUE(rep.TrackFinger({-8.0f, 0.28575f, 3.0f}, true));
    ASSERT_TRUE(StepUntil([&] { return State() == 3; }));
    EXPECT_FALSE(rules.IsBreakShot()) << "judged as a normal shot";

    // The 1 first and the 2 down: the same player goes on.
    const auto shooter = Current();
    Shot([&] {
        gm->InformCueBallHit(Named("Ball_1"), Named("BallWhite"));
        gm->InformBallPocketed(Named("Ball_2"));
    });
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Current(), shooter);
    EXPECT_EQ(rules.BallsOnTable(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));

    // The 9 first while the 1 is on, the 9 down: a foul; the 9 comes back and the other player has ball in
    // hand.
    Shot([&] {
        gm->InformCueBallHit(Named("Ball_9"), Named("BallWhite"));
        gm->InformBallPocketed(Named("Ball_9"));
        gm->InformCueBallHitRails();
    });
    EXPECT_EQ(State(), 4);
    EXPECT_NE(Current(), shooter);
    EXPECT_FALSE(gm->IsOver());
    ASSERT_TRUE(StepUntil([&] { return rep.IsActive() && gm->AreBallsResting() && gm->IsNineBallResting(); }));
    EXPECT_EQ(Named("Ball_9")->GetComponent<V2Ball>()->State(), BallState::OnTable) << "the 9 is back";
    Step(4);
    ASSERT_TRUE(rep.TrackFinger({-8.0f, 0.28575f, -3.0f}, true));
    ASSERT_TRUE(StepUntil([&] { return State() == 3; }));

    // The 1 into the 9: the shooter wins.
    const auto winner = Current();
    Shot([&] {
        gm->InformCueBallHit(Named("Ball_1"), Named("BallWhite"));
        gm->InformBallPocketed(Named("Ball_9"));
    });
    EXPECT_EQ(State(), 5);
    EXPECT_TRUE(gm->IsOver());
    EXPECT_EQ(winner->PlayerGameResult, PGR::Win);
}

// A frame lost on the 8 says why as it ends: the 8 down before the shooter's group, or the shot's foul.
TEST_F(GameTypeStates, EightBallLostOnTheEightNamesItsReason) {
    // The breaker of seed 5 is the hot-seat's second seat, named by its seat.
    const struct {
        bool withCueBall;
        const char* header;
    } cases[] = {{false, "The 8 went down too early: Player 2 loses"}, {true, "Foul: Player 2 potted the cue ball"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Launch(GameType::EightBall);
        V2EightballReposition& rep = *gm->PoolReposition();
        ASSERT_TRUE(StepUntil([&] { return State() == 1 && rep.IsActive() && gm->AreBallsResting(); }));
        Step(4);
        ASSERT_TRUE(rep.TrackFinger({-8.0f, 0.28575f, 3.0f}, true));
        ASSERT_TRUE(StepUntil([&] { return State() == 2; }));
        Shot([&] {
            gm->InformCueBallHit(Named("Ball_1"), Named("BallWhite"));
            gm->InformBallPocketed(Named("Ball_2"));
        });
        ASSERT_EQ(State(), 3) << "the breaker goes on";
        const auto shooter = Current();
        ASSERT_FALSE(gm->Players()->IsItMyTurn());
        Shot([&] {
            gm->InformCueBallHit(Named("Ball_3"), Named("BallWhite"));
            gm->InformBallPocketed(Named("Ball_8"));
            if (c.withCueBall) gm->InformCueBallPocketed();
        });
        EXPECT_EQ(State(), 5);
        EXPECT_EQ(shooter->PlayerGameResult, PGR::Lost);
        const V2CenterMessage& centre = *gm->Interface()->CenterMessage;
        EXPECT_TRUE(centre.IsShowing());
        EXPECT_EQ(centre.Current().Header, c.header);
    }
}

TEST_F(GameTypeStates, SnookerVisitsFoulsSkipsAndRunOuts) {
    Launch(GameType::Snooker);
    auto& rules = dynamic_cast<V2SnookerRules&>(*gm->Rules());
    V2SnookerReposition* rep = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        return State() == 1 && (rep = V2SnookerReposition::Of(*gm)) && rep->IsActive() && gm->AreBallsResting();
    }));
    Step(4);
    const int startTurn = Turn();
    const Vector3 inD = rep->StartPivotPos() + Vector3{-rep->PivotRadius * 0.5f, 0, rep->PivotRadius * 0.5f};
    ASSERT_TRUE(rep->TrackPointer(inD, true));
    ASSERT_TRUE(StepUntil([&] { return State() == 2; }));
    EXPECT_EQ(Turn(), startTurn) << "the turn start is sent once, by the ball-in-hand state";

    // A red, then the black: 8 points in the visit, the black back on its spot, reds on again.
    const auto first = Current();
    const auto second = gm->Players()->OpponentPlayer();
    Shot([&] {
        gm->InformCueBallHit(Named("RedBall_1"), Named("BallWhite"));
        gm->InformBallPocketed(Named("RedBall_1"));
    });
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(rules.BallOnTypes().size(), 6u);
    Shot([&] {
        gm->InformCueBallHit(Named("BlackBall"), Named("BallWhite"));
        gm->InformBallPocketed(Named("BlackBall"));
    });
    EXPECT_EQ(first->Points, 8);
    EXPECT_EQ(first->StreakPoints, 8) << "the break of the visit";
    ASSERT_TRUE(StepUntil([&] { return gm->AreSnookerBallResting() && gm->AreBallsResting(); }));
    EXPECT_EQ(Named("BlackBall")->GetComponent<V2Ball>()->State(), BallState::OnTable) << "the black is respotted";
    EXPECT_EQ(rules.BallOnTypes(), std::vector<SnookerBallType>{SnookerBallType::Red});

    // The pink first while reds are on: 6 to the other player, who is offered the skip.
    Shot([&] { gm->InformCueBallHit(Named("PinkBall"), Named("BallWhite")); });
    EXPECT_EQ(second->Points, 6);
    EXPECT_EQ(first->StreakPoints, 0);
    EXPECT_EQ(Current(), second);
    EXPECT_EQ(State(), 2);
    EXPECT_TRUE(gm->Interface()->TurnButtons.SkipShown());
    // The skip hands the table back to the player who fouled, with no points and no new foul.
    V2MatchRig::Network(*gm).TurnSkipped(Turn());
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(first->Points, 8);
    EXPECT_EQ(second->Points, 6);

    // The cue ball in a pocket: ball in hand for the other player, no skip offered.
    Shot([&] {
        gm->InformCueBallHit(Named("RedBall_2"), Named("BallWhite"));
        gm->InformCueBallPocketed();
    });
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Current(), second);
    EXPECT_EQ(second->Points, 10);
    EXPECT_FALSE(gm->Interface()->TurnButtons.SkipShown());
    // A run-out while placing: 4 more to the other player, who now has the cue ball in hand.
    ASSERT_TRUE(StepUntil([&] { return rep->IsActive(); }));
    V2MatchRig::Network(*gm).TurnTimerRunout(Turn());
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(first->Points, 12);
    EXPECT_EQ(Current(), first);
    EXPECT_FALSE(gm->Interface()->TurnButtons.SkipShown());
}

TEST_F(GameTypeStates, CaromPointsSeriesInningsAndAResetToTheTenthPoint) {
    Launch(GameType::Carom);
    ASSERT_TRUE(StepUntil([&] { return State() == 1; }));
    const auto white = Current();
    const auto yellow = gm->Players()->OpponentPlayer();
    GameObject* whiteBall = Named("BallWhite");
    GameObject* yellowBall = Named("BallYellow");
    GameObject* red = Named("BallRed");
    auto carom = [&](GameObject* own, GameObject* other) {
        Shot([&] {
            gm->InformCueBallHit(red, own);
            gm->InformCueBallHit(other, own);
        });
    };

    // The break: red then yellow scores; white plays on from the play state.
    carom(whiteBall, yellowBall);
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(white->Points, 1);
    EXPECT_EQ(white->StreakPoints, 1);
    carom(whiteBall, yellowBall);
    EXPECT_EQ(white->StreakPoints, 2);
    // A miss ends white's inning.
    Shot([&] { gm->InformCueBallHit(red, whiteBall); });
    EXPECT_EQ(Current(), yellow);
    EXPECT_EQ(white->CueTurnCount, 1);
    EXPECT_EQ(white->StreakPoints, 0);
    // Yellow strikes its own ball; a contact white's ball makes is not yellow's.
    Shot([&] {
        gm->InformCueBallHit(red, whiteBall);
        gm->InformCueBallHit(yellowBall, whiteBall);
    });
    EXPECT_EQ(yellow->Points, 0);
    EXPECT_EQ(Current(), white);
    // A ball off the table: no point, every ball back on its spot and a new break for the other player.
    Shot([&] {
        gm->InformCueBallHit(red, whiteBall);
        gm->InformCueBallHit(yellowBall, whiteBall);
        gm->InformBallJumpOffTable(red);
    });
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(white->Points, 2);
    EXPECT_EQ(Current(), yellow);
    // Yellow runs out the match from there.
    for (int point = 1; point <= 10; ++point) carom(yellowBall, whiteBall);
    EXPECT_EQ(State(), 3);
    EXPECT_TRUE(gm->IsOver());
    EXPECT_EQ(yellow->Points, 10);
    EXPECT_EQ(yellow->PlayerGameResult, PGR::Win);
    EXPECT_EQ(white->PlayerGameResult, PGR::Lost);
}

// The turn notices each game's state family answers in its first turn state: a skip changes nothing
// where the game has no skipping, a run-out for another turn changes nothing, and a run-out of this
// turn hands the table to the other player in the state the game's rules name.
struct TurnNoticeCase {
    GameType game;
    int afterRunout;
};

struct FirstTurnNotices : Testing::GameTypeMatch, ::testing::WithParamInterface<TurnNoticeCase> {};

TEST_P(FirstTurnNotices, SkipsAndRunOutsFollowTheGame) {
    Launch(GetParam().game);
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->AreBallsResting(); }));
    Step(4);
    const auto breaker = Current();
    const int turn = gm->States()->TurnNumber;
    V2MatchRig::Network(*gm).TurnSkipped(turn);
    EXPECT_EQ(State(), 1) << "no skipping in this game";
    EXPECT_EQ(Current(), breaker);
    V2MatchRig::Network(*gm).TurnTimerRunout(turn + 1);
    EXPECT_EQ(State(), 1) << "a run-out of another turn";
    EXPECT_EQ(Current(), breaker);
    V2MatchRig::Network(*gm).TurnTimerRunout(turn);
    EXPECT_EQ(State(), GetParam().afterRunout);
    EXPECT_NE(Current(), breaker);
}

INSTANTIATE_TEST_SUITE_P(Games, FirstTurnNotices,
                         ::testing::Values(TurnNoticeCase{GameType::EightBall, 1},
                                           TurnNoticeCase{GameType::NineBall, 4}, TurnNoticeCase{GameType::Carom, 2},
                                           TurnNoticeCase{GameType::ThreeCushion, 2}));

} // namespace
} // namespace Quendra
