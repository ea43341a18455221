/*
 * Judges one carom shot from its events, taken in order, building up a verdict record that the
 * caller holds. Begin sets the balls and the game kind, Apply folds in one event at a time, and
 * Finish turns the running flags into the result, so it comes last. Judge runs these steps over a
 * whole recorded shot; live play can call them one by one on the same record.
 */
#include "match/v2_carom_judge.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;
using QuendraNetwork::CaromFoul;
using Kind = V2ShotEventKind;

namespace {
// Three-cushion needs more than this many cushions before the second object ball.
constexpr int kCushionsBefore = 2;

// The three foul fields state the same fact and are set together; a later foul replaces the
// earlier code.
void SetFoul(V2CaromVerdict& v, CaromFoul foul) {
    v.FoulCarom = foul;
    v.Foul = true;
    v.FoulType = static_cast<int>(foul);
}

void CheckPoint(V2CaromVerdict& v) {
    // The moment both object balls have been touched settles the shot, and InningEnd stops a
    // second look. In three-cushion, 3 cushions by then score; with 2 the inning ends without a
    // point, and cushions after that change nothing.
    if (!v.HitRedBall || !v.HitOpponentCueBall || v.InningEnd) return;
    if (!v.IsThreeCushion || v.RailHits > kCushionsBefore) {
        v.Scored = true;
        v.ShouldPassTurn = false;
    }
    v.InningEnd = true;
}
} // namespace

V2CaromVerdict V2CaromJudge::Begin(CaromBallType shooter, CaromBallType opponent, bool threeCushion, bool isBreak) {
    V2CaromVerdict v;
    v.CurrentCueBall = shooter;
    v.OpponentCueBall = opponent;
    v.IsThreeCushion = threeCushion;
    v.IsBreakShot = isBreak;
    return v;
}

void V2CaromJudge::Apply(V2CaromVerdict& v, const V2ShotEvent& e) {
    switch (e.Kind) {
    case Kind::CueBallHitBall: {
        if (e.Other != static_cast<int>(v.CurrentCueBall)) break;
        const auto touched = static_cast<CaromBallType>(e.Ball);
        if (v.IsBreakShot) {
            if (touched == v.OpponentCueBall) {
                v.HitOpponentCueBall = true;
                // The contact stays recorded despite the foul, so a later touch of the red can
                // still set Scored; Finish then denies the point because Foul is set.
                if (!v.HitRedBall) {
                    SetFoul(v, CaromFoul::OpponentCueBallHit);
                    break;
                }
            } else if (touched == CaromBallType::Red) {
                v.HitRedBall = true;
            } else if (!v.HitRedBall) {
                break;
            }
        } else if (touched == v.OpponentCueBall) {
            v.HitOpponentCueBall = true;
        } else if (touched == CaromBallType::Red) {
            v.HitRedBall = true;
        }
        CheckPoint(v);
        break;
    }
    case Kind::BallHitRail:
    case Kind::CueBallHitRail:
        if (e.Ball == static_cast<int>(v.CurrentCueBall)) ++v.RailHits;
        break;
    case Kind::BallLeftTable:
    case Kind::CueBallLeftTable: SetFoul(v, CaromFoul::JumpOffTable); break;
    case Kind::BallPocketed:
    case Kind::CueBallPocketed:
    case Kind::BallHitBall: break;
    }
}

void V2CaromJudge::Finish(V2CaromVerdict& v) {
    v.PointMade = v.Scored && !v.Foul;
    v.TurnKept = !v.ShouldPassTurn && !v.Foul;
}

V2CaromVerdict V2CaromJudge::Judge(const V2ShotEvents& shot, bool threeCushion) {
    const auto shooter = static_cast<CaromBallType>(shot.CueBall);
    const auto opponent = shooter == CaromBallType::White ? CaromBallType::Yellow : CaromBallType::White;
    V2CaromVerdict v = Begin(shooter, opponent, threeCushion, shot.IsBreak);
    for (const V2ShotEvent& e : shot.Events) Apply(v, e);
    Finish(v);
    return v;
}

} // namespace Quendra
