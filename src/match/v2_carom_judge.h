#pragma once
#include "match/v2_shot_events.h"
#include "records/realtime/carom_ball_type.h"
#include "records/realtime/carom_foul.h"

namespace Quendra {

// A carom or three-cushion shot as judged so far; once finished, whether it scored.
struct V2CaromVerdict : V2ShotVerdict {
    QuendraNetwork::CaromFoul FoulCarom = QuendraNetwork::CaromFoul::NoFoul;
    QuendraNetwork::CaromBallType CurrentCueBall = QuendraNetwork::CaromBallType::None;
    QuendraNetwork::CaromBallType OpponentCueBall = QuendraNetwork::CaromBallType::None;
    bool IsThreeCushion = false;
    bool IsBreakShot = false;
    bool HitRedBall = false;
    bool HitOpponentCueBall = false;
    bool Scored = false;
    // Cushion contacts of the shooter's ball; the outcome is fixed once both object balls were touched.
    int RailHits = 0;
    bool InningEnd = false;
    bool ShouldPassTurn = true;
    // Finished: the point counts (scored and no foul).
    bool PointMade = false;
};

// The carom judge: a point when the shooter's ball touches both other balls, in three-cushion only
// after three cushion contacts; on the break the red must come before the opponent's ball; a ball off
// the table spoils the shot. Ball ids: white 0, yellow 1, red 2. Pure.
struct V2CaromJudge {
    static V2CaromVerdict Begin(QuendraNetwork::CaromBallType shooter, QuendraNetwork::CaromBallType opponent,
                                bool threeCushion, bool isBreak);
    // Contacts are CueBallHitBall with Other the striking ball; only the shooter's ball's count.
    static void Apply(V2CaromVerdict& verdict, const V2ShotEvent& event);
    static void Finish(V2CaromVerdict& verdict);
    // A whole shot: the shooter's ball is shot.CueBall, the opponent's the other cue ball.
    static V2CaromVerdict Judge(const V2ShotEvents& shot, bool threeCushion);
};

} // namespace Quendra
