/*
 * Judges a nine-ball shot by folding its table events, in order, into one verdict. Begin sets up
 * the verdict from the balls on the table, Apply updates it event by event, and Finish adds the
 * fouls that show only once the shot is over and derives the outcome. The verdict passed in holds
 * all the state, so a caller can run the steps itself as events arrive or hand a recorded shot to
 * Judge.
 */
#include "match/v2_nine_ball_judge.h"

#include <algorithm>

namespace Quendra {

using Foul = QuendraNetwork::NineBallFoul;
using Kind = V2ShotEventKind;

namespace {
constexpr int kNine = 9;
// A break must drive at least this many balls to a cushion when it pockets nothing.
constexpr int kBreakRailedBalls = 4;

void Remove(std::vector<int>& list, int n) { list.erase(std::remove(list.begin(), list.end(), n), list.end()); }
bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// A ball down or off the table: the 9 stays listed (it may come back), any other ball is gone.
void BallGone(V2NineBallVerdict& v, int n) {
    v.PocketOrJump = true;
    if (n == kNine) {
        v.NineBallOut = true;
        return;
    }
    Remove(v.BallsOnTable, n);
    v.PocketedBalls.push_back(n);
}

// A later foul replaces an earlier one: the wrong ball first and then a potted cue ball ends as
// CueBallPocketed. The three foul fields are set together because readers use different ones.
void SetFoul(V2NineBallVerdict& v, Foul foul) {
    v.Foul9 = foul;
    v.Foul = true;
    v.FoulType = static_cast<int>(foul);
}
} // namespace

int V2NineBallJudge::LowestOf(const std::vector<int>& balls) {
    return balls.empty() ? 0 : *std::min_element(balls.begin(), balls.end());
}

V2NineBallVerdict V2NineBallJudge::Begin(const std::vector<int>& ballsOnTable, bool isBreak) {
    V2NineBallVerdict v;
    v.BallsOnTable = ballsOnTable;
    std::sort(v.BallsOnTable.begin(), v.BallsOnTable.end());
    v.IsBreakShot = isBreak;
    // Fixed before the first event, so balls potted during the shot do not change which one had to
    // be hit first.
    v.LowestBallNumber = LowestOf(v.BallsOnTable);
    return v;
}

void V2NineBallJudge::Apply(V2NineBallVerdict& v, const V2ShotEvent& e) {
    switch (e.Kind) {
    case Kind::CueBallHitBall:
        // Just the first contact counts; 0 stands for no contact yet.
        if (v.FirstBallHitNumber != 0) break;
        v.FirstBallHitNumber = e.Ball;
        if (e.Ball != v.LowestBallNumber) SetFoul(v, Foul::WrongBallFirst);
        break;
    case Kind::BallPocketed:
        BallGone(v, e.Ball);
        // Cleared even if the shot is a foul; Finish weighs the foul separately.
        v.ShouldPassTurn = false;
        ++v.BallsPocketedThisTurn;
        break;
    case Kind::BallLeftTable:
        BallGone(v, e.Ball);
        SetFoul(v, Foul::JumpOffTable);
        break;
    case Kind::CueBallPocketed:
        v.PocketOrJump = true;
        SetFoul(v, Foul::CueBallPocketed);
        break;
    case Kind::CueBallLeftTable:
        v.PocketOrJump = true;
        SetFoul(v, Foul::JumpOffTable);
        break;
    case Kind::CueBallHitRail:
        // A cushion touched before the first ball does not count.
        if (v.FirstBallHitNumber != 0) v.CueBallRailed = true;
        break;
    case Kind::BallHitRail:
        // Each ball is listed once, so the list's size is the number of different balls railed,
        // which the break rule in Finish needs.
        if (!Contains(v.RailedBalls, e.Ball)) v.RailedBalls.push_back(e.Ball);
        break;
    case Kind::BallHitBall: break;
    }
}

void V2NineBallJudge::Finish(V2NineBallVerdict& v) {
    // A foul already set is kept: a cue ball potted without touching a ball stays CueBallPocketed,
    // not HitNone.
    if (v.FirstBallHitNumber == 0 && !v.Foul) {
        SetFoul(v, Foul::HitNone);
    } else if (!v.PocketOrJump && !v.Foul) {
        // With nothing down, a break that rails 3 balls is a foul and one that rails 4 is not. The
        // cue ball's own cushion helps only on other shots.
        if (v.IsBreakShot && static_cast<int>(v.RailedBalls.size()) < kBreakRailedBalls) SetFoul(v, Foul::HitRailBreak);
        else if (!v.IsBreakShot && !v.CueBallRailed && v.RailedBalls.empty()) SetFoul(v, Foul::HitRailNone);
    }
    // Read after the checks above, since a foul found there turns a win into a respot.
    v.RespotNine = v.NineBallOut && v.Foul;
    v.GameOver = v.NineBallOut && !v.Foul;
    v.ShooterWins = v.GameOver;
    v.TurnKept = !v.GameOver && !v.Foul && !v.ShouldPassTurn;
    v.BallInHand = v.Foul;
}

V2NineBallVerdict V2NineBallJudge::Judge(const V2ShotEvents& shot, const std::vector<int>& ballsOnTable) {
    V2NineBallVerdict v = Begin(ballsOnTable, shot.IsBreak);
    for (const V2ShotEvent& e : shot.Events) Apply(v, e);
    Finish(v);
    return v;
}

} // namespace Quendra
