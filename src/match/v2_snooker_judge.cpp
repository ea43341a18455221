/*
 * Judges a snooker shot by replaying its events against the frame, then settling the turn. Begin
 * seeds a verdict with both scores, Apply takes the events in order and records pots and fouls,
 * and Finish turns these into points, respots, the next ball on and the game's end. Judge runs the
 * three in that sequence. The frame is shared state that outlives the shot: Apply takes balls off
 * the table and may empty the ball-on list, and Finish rebuilds that list, so the next shot must
 * be judged with the same frame.
 */
#include "match/v2_snooker_judge.h"

#include <algorithm>

namespace Quendra {

using QuendraNetwork::SnookerFoulType;
using QuendraNetwork::SnookerPenaltyType;
using Kind = V2ShotEventKind;
using T = SnookerBallType;

namespace {
// The colours in the order the ball-on list names them, and in the order they are cleared.
constexpr T kColoursListed[] = {T::Black, T::Pink, T::Blue, T::Brown, T::Green, T::Yellow};
// Black is absent because ToColoredBallOn handles it separately, as the ball that sets LastBall.
constexpr T kClearance[] = {T::Yellow, T::Green, T::Brown, T::Blue, T::Pink};

// The result points into frame.Balls, so it holds until that vector is resized or replaced. Null
// means an unknown id, which callers skip.
V2SnookerBallView* Find(V2SnookerFrame& frame, int id) {
    for (V2SnookerBallView& b : frame.Balls)
        if (b.Id == id) return &b;
    return nullptr;
}
// With onTable set, a ball waiting to be respotted counts as present, so a colour potted in this
// shot can still be the next one on.
V2SnookerBallView* FindType(V2SnookerFrame& frame, T type, bool onTable) {
    for (V2SnookerBallView& b : frame.Balls)
        if (b.Type == type && (!onTable || b.IsOnTable())) return &b;
    return nullptr;
}

// A turn keeps its highest penalty; between equal penalties the first foul stays.
void TryAddFoul(V2SnookerVerdict& v, SnookerFoulType foul, SnookerPenaltyType penalty) {
    if (static_cast<int>(penalty) <= static_cast<int>(v.SnookyFoul.Penalty)) return;
    v.SnookyFoul = {foul, penalty};
    v.Foul = true;
    v.FoulType = static_cast<int>(foul);
}

// Reds are dropped here, so they stay down even after a foul. The search keeps an id from being
// listed, and later respotted, twice.
void AddRespotCandidate(V2SnookerVerdict& v, const V2SnookerBallView& ball) {
    if (ball.Colored() &&
        std::find(v.RespotCandidates.begin(), v.RespotCandidates.end(), ball.Id) == v.RespotCandidates.end())
        v.RespotCandidates.push_back(ball.Id);
}

void ToggleBallOn(V2SnookerFrame& frame) {
    if (frame.ColoredTurn) V2SnookerJudge::TryRedBallOn(frame);
    else V2SnookerJudge::ToColoredBallOn(frame);
}
} // namespace

// Anything without its own case, including None when the cue ball touched nothing, costs the
// default penalty.
SnookerPenaltyType V2SnookerJudge::PenaltyOf(T type) {
    switch (type) {
    case T::Blue: return SnookerPenaltyType::Blue;
    case T::Pink: return SnookerPenaltyType::Pink;
    case T::Black: return SnookerPenaltyType::Black;
    default: return SnookerPenaltyType::Default;
    }
}

bool V2SnookerJudge::IsOn(const V2SnookerFrame& frame, T type) {
    return std::find(frame.BallOnTypes.begin(), frame.BallOnTypes.end(), type) != frame.BallOnTypes.end();
}

// With two reds left the gap must be 27 + 16 = 43: 7 against 50 may concede, 8 against 50 may not.
bool V2SnookerJudge::CanConcede(int ownPoints, int otherPoints, int redsOnTable) {
    constexpr int kColoursValue = 27, kRedWithBlack = 8;
    return ownPoints < otherPoints && otherPoints - ownPoints >= kColoursValue + kRedWithBlack * redsOnTable;
}

V2SnookerFrame V2SnookerJudge::NewFrame(std::vector<V2SnookerBallView> balls) {
    V2SnookerFrame frame;
    frame.Balls = std::move(balls);
    ToRedBallOn(frame);
    return frame;
}

// Reads OnTable alone, unlike FindType, which also accepts a pending respot.
bool V2SnookerJudge::HasRedBall(const V2SnookerFrame& frame) {
    return std::any_of(frame.Balls.begin(), frame.Balls.end(),
                       [](const V2SnookerBallView& b) { return b.Type == T::Red && b.OnTable; });
}

void V2SnookerJudge::ToRedBallOn(V2SnookerFrame& frame) {
    frame.BallOnTypes = {T::Red};
    frame.ColoredTurn = false;
}

// Picks the colours that are on. While a red remains, all six are; once none does, all six are
// offered one more time, and after that the lowest colour left in clearance order. If no ball is
// left, the list stays empty.
void V2SnookerJudge::ToColoredBallOn(V2SnookerFrame& frame) {
    frame.BallOnTypes.clear();
    const auto allColours = [&] { frame.BallOnTypes.assign(std::begin(kColoursListed), std::end(kColoursListed)); };
    if (HasRedBall(frame)) {
        allColours();
    } else if (frame.OneMoreTimeAllColors) {
        allColours();
        // Spent as soon as it is granted, so the next call without reds goes on to the clearance.
        frame.OneMoreTimeAllColors = false;
    } else {
        V2SnookerBallView* next = nullptr;
        for (T type : kClearance)
            if ((next = FindType(frame, type, true))) break;
        if (next) {
            frame.BallOnTypes = {next->Type};
            // From here a legal pot of this colour keeps it down. With yellow potted that way, the
            // next call finds green.
            next->CanRespot = false;
        } else if (V2SnookerBallView* black = FindType(frame, T::Black, true)) {
            frame.BallOnTypes = {T::Black};
            black->CanRespot = false;
            frame.LastBall = true;
        }
    }
    frame.ColoredTurn = true;
}

// With no red left this falls through to the colours, so it also serves as the step from one
// clearance colour to the next.
void V2SnookerJudge::TryRedBallOn(V2SnookerFrame& frame) {
    if (HasRedBall(frame)) ToRedBallOn(frame);
    else ToColoredBallOn(frame);
}

V2SnookerVerdict V2SnookerJudge::Begin(int shooterPoints, int opponentPoints) {
    V2SnookerVerdict v;
    v.ShooterPoints = shooterPoints;
    v.OpponentPoints = opponentPoints;
    return v;
}

void V2SnookerJudge::Apply(V2SnookerVerdict& v, V2SnookerFrame& frame, const V2ShotEvent& e) {
    switch (e.Kind) {
    case Kind::CueBallHitBall: {
        const V2SnookerBallView* ball = Find(frame, e.Ball);
        // Only the first contact counts. FirstBallType doubles as the marker that it has happened,
        // so later contacts change nothing.
        if (v.FirstBallType != T::None || !ball) break;
        if (!IsOn(frame, ball->Type)) TryAddFoul(v, SnookerFoulType::HitWrong, PenaltyOf(ball->Type));
        v.FirstBallType = ball->Type;
        break;
    }
    case Kind::BallPocketed: {
        V2SnookerBallView* ball = Find(frame, e.Ball);
        if (!ball) break;
        // A pot scores only if the ball is on and of the kind struck first. With all colours on,
        // hitting blue and potting pink is a foul.
        if (IsOn(frame, ball->Type) && ball->Type == v.FirstBallType) {
            v.Point += static_cast<int>(ball->Type);
            v.LastSpottedBall = ball->Id;
            // After a legal colour the list is emptied, so a second ball dropping in the same shot
            // is a foul. With reds on it stays, so several reds can score together.
            if (frame.BallOnTypes.empty() || frame.BallOnTypes.front() != T::Red) frame.BallOnTypes.clear();
        } else {
            TryAddFoul(v, SnookerFoulType::WrongPocketed, PenaltyOf(ball->Type));
            // Both calls are needed: the larger of the potted ball's and the first struck ball's
            // penalties remains.
            TryAddFoul(v, SnookerFoulType::WrongPocketed, PenaltyOf(v.FirstBallType));
        }
        AddRespotCandidate(v, *ball);
        ball->OnTable = false;
        ++v.BallsPocketedThisTurn;
        break;
    }
    case Kind::CueBallPocketed:
        TryAddFoul(v, SnookerFoulType::CueBallPocketed, PenaltyOf(v.FirstBallType));
        v.BreakFoul = true;
        break;
    case Kind::CueBallLeftTable:
        TryAddFoul(v, SnookerFoulType::CueBallJumpOff, PenaltyOf(v.FirstBallType));
        v.BreakFoul = true;
        break;
    case Kind::BallLeftTable: {
        V2SnookerBallView* ball = Find(frame, e.Ball);
        if (!ball) break;
        TryAddFoul(v, SnookerFoulType::OtherJumpOff, PenaltyOf(ball->Type));
        AddRespotCandidate(v, *ball);
        ball->OnTable = false;
        break;
    }
    case Kind::BallHitBall:
    case Kind::CueBallHitRail:
    case Kind::BallHitRail: break;
    }
}

// Call once, after the last event. A skipped turn adds no foul of its own, while a shot that
// touched no ball does.
void V2SnookerJudge::Finish(V2SnookerVerdict& v, V2SnookerFrame& frame, V2SnookerTurnEnd end) {
    if (end == V2SnookerTurnEnd::TimeUp) TryAddFoul(v, SnookerFoulType::TimeUp, SnookerPenaltyType::Default);
    else if (end == V2SnookerTurnEnd::Shot && v.FirstBallType == T::None)
        TryAddFoul(v, SnookerFoulType::HitNone, SnookerPenaltyType::Default);
    if (v.Foul) {
        // A foul cancels every pot of the shot: the shooter's score stays as it was and the
        // opponent gains the penalty.
        v.Point = 0;
        v.Penalty = static_cast<int>(v.SnookyFoul.Penalty);
        v.OpponentPoints += v.Penalty;
        v.LastSpottedBall = -1;
    } else {
        v.Penalty = 0;
        if (v.Point >= 1) {
            v.ShouldPassTurn = false;
            v.ShooterPoints += v.Point;
        }
    }
    // Respots are settled before the next ball on is chosen, because that choice reads
    // RespotRequest and may clear CanRespot.
    for (int id : v.RespotCandidates) {
        V2SnookerBallView* ball = Find(frame, id);
        if (!ball) continue;
        // ShooterPoints already includes this shot. If potting the last black makes it 60 against
        // 60, the black returns and play goes on; at 60 against 50 it stays down.
        const bool back = v.Foul                                     ? true
                          : ball->Type == T::Black && frame.LastBall ? v.ShooterPoints == v.OpponentPoints
                                                                     : ball->CanRespot;
        if (!back) continue;
        ball->RespotRequest = true;
        v.Respotted.push_back(id);
        v.HasRespot = true;
    }
    v.TurnKept = !v.ShouldPassTurn && !v.Foul;
    // After a red this moves on to the colours, after a colour back to the reds or along the
    // clearance. A passed turn starts from reds if there are any.
    if (v.TurnKept) ToggleBallOn(frame);
    else TryRedBallOn(frame);
    const bool anyOnTable =
        std::any_of(frame.Balls.begin(), frame.Balls.end(), [](const V2SnookerBallView& b) { return b.OnTable; });
    // A respotted ball still has OnTable false here, so HasRespot must be tested too, or the game
    // would end with a ball about to return.
    v.GameOver = !anyOnTable && !v.HasRespot;
    v.ShooterWins = v.GameOver && v.ShooterPoints > v.OpponentPoints;
    v.BallInHand = v.BreakFoul;
}

V2SnookerVerdict V2SnookerJudge::Judge(const V2ShotEvents& shot, V2SnookerFrame& frame, int shooterPoints,
                                       int opponentPoints, V2SnookerTurnEnd end) {
    V2SnookerVerdict v = Begin(shooterPoints, opponentPoints);
    for (const V2ShotEvent& e : shot.Events) Apply(v, frame, e);
    Finish(v, frame, end);
    return v;
}

} // namespace Quendra
