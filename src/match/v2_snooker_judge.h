#pragma once
#include "match/v2_shot_events.h"
#include "records/realtime/snooker_foul.h"
#include "table/snooker_ball_type.h"

#include <vector>

namespace Quendra {

// One object ball as the snooker judge sees it.
struct V2SnookerBallView {
    int Id = 0;
    SnookerBallType Type = SnookerBallType::None;
    // Its state is OnTable (a pending respot does not count here).
    bool OnTable = true;
    bool RespotRequest = false;
    bool CanRespot = false;

    bool IsOnTable() const { return OnTable || RespotRequest; }
    bool Colored() const { return Type != SnookerBallType::Red && Type != SnookerBallType::None; }
};

// What lasts from shot to shot in a frame: the balls and which kinds are on.
struct V2SnookerFrame {
    std::vector<V2SnookerBallView> Balls;
    // The kinds that may be hit and potted now; colours listed black, pink, blue, brown, green, yellow.
    std::vector<SnookerBallType> BallOnTypes{SnookerBallType::Red};
    bool ColoredTurn = false;
    // The free colour after the last red is still to come.
    bool OneMoreTimeAllColors = true;
    // The black alone is on.
    bool LastBall = false;
};

// A snooker shot as judged so far; once finished, its score, its foul and its consequences.
struct V2SnookerVerdict : V2ShotVerdict {
    SnookerBallType FirstBallType = SnookerBallType::None;
    QuendraNetwork::SnookerFoul SnookyFoul;
    // Points of legal pots (0 after a foul), and the penalty the opponent receives.
    int Point = 0;
    int Penalty = 0;
    // The cue ball was pocketed or left the table: ball in hand follows.
    bool BreakFoul = false;
    // Id of the last ball potted legally, -1 none.
    int LastSpottedBall = -1;
    // Colours that went down or off in this shot (ids), and those that go back on their spots.
    std::vector<int> RespotCandidates;
    std::vector<int> Respotted;
    bool HasRespot = false;
    bool ShouldPassTurn = true;
    int BallsPocketedThisTurn = 0;
    // Scores after the shot.
    int ShooterPoints = 0;
    int OpponentPoints = 0;
};

// How a snooker turn ended besides the balls coming to rest.
enum class V2SnookerTurnEnd { Shot, TimeUp, Skip };

// The snooker judge: the ball on, what a pot scores, which foul a shot holds and what it costs (the
// value of the ball concerned, at least 4), which colours go back, and what is on next. Pure.
struct V2SnookerJudge {
    static V2SnookerVerdict Begin(int shooterPoints, int opponentPoints);
    // One table event (ball ids of the frame's balls) in the order it happened; the frame's ball list
    // and ball-on list change as the shot goes.
    static void Apply(V2SnookerVerdict& verdict, V2SnookerFrame& frame, const V2ShotEvent& event);
    // The turn ends: fouls of the whole turn, points, respots and the next ball on.
    static void Finish(V2SnookerVerdict& verdict, V2SnookerFrame& frame, V2SnookerTurnEnd end);
    // A whole shot: Begin, Apply of every event, Finish.
    static V2SnookerVerdict Judge(const V2ShotEvents& shot, V2SnookerFrame& frame, int shooterPoints,
                                  int opponentPoints, V2SnookerTurnEnd end = V2SnookerTurnEnd::Shot);

    static QuendraNetwork::SnookerPenaltyType PenaltyOf(SnookerBallType type);
    static bool IsOn(const V2SnookerFrame& frame, SnookerBallType type);
    // The local player may concede: behind by at least 27 plus 8 for each red on the table.
    static bool CanConcede(int ownPoints, int otherPoints, int redsOnTable);
    // A frame at its start: the balls with reds on.
    static V2SnookerFrame NewFrame(std::vector<V2SnookerBallView> balls);

    static void ToRedBallOn(V2SnookerFrame& frame);
    static void ToColoredBallOn(V2SnookerFrame& frame);
    static void TryRedBallOn(V2SnookerFrame& frame);
    static bool HasRedBall(const V2SnookerFrame& frame);
};

} // namespace Quendra
