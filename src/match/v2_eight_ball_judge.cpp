/*
 * Judges an eight-ball shot by replaying its events in order against the table state. BeginTurn
 * clears the per-shot flags, Apply passes each event to a handler that records contacts, pockets
 * and fouls, and EndTurn adds the fouls known only once the shot is over, then closes the turn.
 * Judge runs the whole sequence. The balls on the table and the groups carry over between shots,
 * so the shooter's group must be right before BeginTurn.
 */
#include "match/v2_eight_ball_judge.h"

#include <algorithm>

namespace Quendra {

using QuendraNetwork::EightBallType;
using PGR = QuendraNetwork::PlayerGameResultType;
using Foul = QuendraNetwork::EightBallFoul;

namespace {
constexpr int kEight = 8;
}

// Numbers outside 1 to 15 give None, which the ball handlers use to ignore such events.
EightBallType V2EightBallJudge::BallTypeOf(int number) {
    if (number >= 1 && number <= 7) return EightBallType::Solids;
    if (number == kEight) return EightBallType::Ball_8;
    if (number >= 9 && number <= 15) return EightBallType::Stripes;
    return EightBallType::None;
}

// Anything but Solids gives Solids, so it is meaningful only for the two groups; the caller here
// has already dealt with the eight.
EightBallType V2EightBallJudge::GetOppositeBallType(EightBallType type) {
    return type == EightBallType::Solids ? EightBallType::Stripes : EightBallType::Solids;
}

void V2EightBallJudge::ResetTable() {
    mState.BallsOnTable.clear();
    for (int n = 1; n <= 15; ++n) mState.BallsOnTable.push_back(n);
    mState.PocketedBalls.clear();
}

void V2EightBallJudge::BeginTurn() {
    V2EightBallJudgeState& s = mState;
    s.FirstBallHitType = EightBallType::None;
    s.PlayerGameResult = PGR::NoResult;
    s.FaulType = Foul::NO_FAUL;
    s.IsTurnContinue = true;
    // The turn passes unless a pocketed ball clears this.
    s.ShouldPassTurn = true;
    s.IsBreakShot = false;
    s.BallsShouldBeDetermined = false;
    s.PocketOrJump = false;
    s.EightballPocketedOnBreak = false;
    s.CueBallRailed = false;
    s.RailedBalls.clear();
    mGroupsDecided = false;
    // Decided once, before the shot. A solids shooter who pockets the 7 as the last solid and then
    // the 8 in the same shot therefore still loses.
    CheckCanHitBall8();
}

// The eight belongs to neither range, so it never blocks itself: with 8, 9 and 12 left, a solids
// shooter may play it. While the shooter has no group it stays off limits.
void V2EightBallJudge::CheckCanHitBall8() {
    const auto& onTable = mState.BallsOnTable;
    mState.CanHitBall8 = false;
    if (mShooterGroup == EightBallType::Solids)
        mState.CanHitBall8 = std::none_of(onTable.begin(), onTable.end(), [](int n) { return n <= 7; });
    else if (mShooterGroup == EightBallType::Stripes)
        mState.CanHitBall8 = std::none_of(onTable.begin(), onTable.end(), [](int n) { return n >= 9; });
}

void V2EightBallJudge::Apply(const V2ShotEvent& event) {
    switch (event.Kind) {
    case V2ShotEventKind::CueBallHitBall: OnCueBallHit(event.Ball); break;
    case V2ShotEventKind::BallPocketed: OnBallPocketed(event.Ball); break;
    case V2ShotEventKind::BallLeftTable: OnBallLeftTable(event.Ball); break;
    case V2ShotEventKind::CueBallPocketed: OnCueBallOut(Foul::CUEBALL_POCKETED); break;
    case V2ShotEventKind::CueBallLeftTable: OnCueBallOut(Foul::JUMP_OFF_TABLE); break;
    case V2ShotEventKind::CueBallHitRail:
        // A cushion touched before the first ball does not count, so the order of events matters.
        if (mState.FirstBallHitType != EightBallType::None) mState.CueBallRailed = true;
        break;
    case V2ShotEventKind::BallHitRail: OnBallHitRail(event.Ball); break;
    case V2ShotEventKind::BallHitBall: break;
    }
}

V2EightBallVerdict V2EightBallJudge::EndTurn() {
    V2EightBallJudgeState& s = mState;
    // Runs once per turn; a repeated call skips this and only rebuilds the verdict.
    if (s.IsTurnContinue) {
        mLastShotWasBreak = s.IsBreakShot;
        // A foul noted during the shot takes precedence: a cue ball pocketed without touching a
        // ball stays CUEBALL_POCKETED.
        if (s.FirstBallHitType == EightBallType::None && s.FaulType == Foul::NO_FAUL) {
            s.FaulType = Foul::HIT_NONE;
        } else if (!s.PocketOrJump && s.FaulType == Foul::NO_FAUL) {
            // A break that pockets nothing needs four different balls at a cushion; three is a
            // foul. Other shots need just one, or the cue ball itself after contact.
            if (s.IsBreakShot) {
                if (s.RailedBalls.size() < 4) s.FaulType = Foul::HIT_RAIL_BREAK;
            } else if (!s.CueBallRailed && s.RailedBalls.empty()) {
                s.FaulType = Foul::HIT_RAIL_NONE;
            }
        }
        // A foul leaves the table open, even if a ball went in.
        if (!s.BallTypesDetermined && s.BallsShouldBeDetermined && s.CurrentPlayerBallType != EightBallType::None &&
            s.FaulType == Foul::NO_FAUL) {
            s.BallTypesDetermined = true;
            mShooterGroup = s.CurrentPlayerBallType;
            mGroupsDecided = true;
        }
        // Has to be cleared before Verdict, because IsGameOver and HasLostTurn read it.
        s.IsTurnContinue = false;
        s.IsBreakShot = false;
    }
    V2EightBallVerdict verdict = Verdict();
    // Told once: a second EndTurn of the same turn decides nothing new.
    mGroupsDecided = false;
    return verdict;
}

V2EightBallVerdict V2EightBallJudge::Judge(const V2ShotEvents& shot) {
    BeginTurn();
    // Must follow BeginTurn, which clears the break flag.
    SetBreakShot(shot.IsBreak);
    for (const V2ShotEvent& e : shot.Events) Apply(e);
    return EndTurn();
}

V2EightBallVerdict V2EightBallJudge::Verdict() const {
    const V2EightBallJudgeState& s = mState;
    V2EightBallVerdict v;
    v.Foul8 = s.FaulType;
    v.Foul = IsFaul();
    v.FoulType = static_cast<int>(s.FaulType);
    v.Result = s.PlayerGameResult;
    v.GameOver = IsGameOver();
    // Pocketing the eight legally and then the cue ball records Win together with a foul, so the
    // game is over without the shooter winning.
    v.ShooterWins = v.GameOver && s.PlayerGameResult == PGR::Win && !v.Foul;
    v.TurnKept = !HasLostTurn();
    v.BallInHand = v.Foul && !v.GameOver;
    v.GroupsDecided = mGroupsDecided;
    v.ShooterGroup = s.CurrentPlayerBallType;
    v.OpponentGroup = s.OpponentPlayerBallType;
    v.Scored = s.FaulType == Foul::NO_FAUL && s.PocketOrJump && !s.ShouldPassTurn;
    v.Rerack = mLastShotWasBreak && (s.FaulType == Foul::BREAK_FAUL || s.FaulType == Foul::BREAK_EIGHTBALL_POCKETED);
    return v;
}

// Once the turn is closed, a decided game no longer counts as a lost turn, so TurnKept is then
// true.
bool V2EightBallJudge::HasLostTurn() const {
    return (mState.ShouldPassTurn || IsFaul()) && (mState.IsTurnContinue || mState.PlayerGameResult == PGR::NoResult);
}

bool V2EightBallJudge::IsGameOver() const { return !mState.IsTurnContinue && mState.PlayerGameResult != PGR::NoResult; }

bool V2EightBallJudge::CanHitBallNumber(int number) const {
    const EightBallType type = BallTypeOf(number);
    if (type == EightBallType::None) return false;
    if (type == mShooterGroup) return true;
    if (number == kEight && mState.CanHitBall8) return true;
    return mShooterGroup == EightBallType::None && number != kEight;
}

// Only the first ball struck is judged; later contacts repeat the check on that same ball. On the
// break any ball may be struck first.
void V2EightBallJudge::OnCueBallHit(int number) {
    V2EightBallJudgeState& s = mState;
    if (!s.IsTurnContinue || BallTypeOf(number) == EightBallType::None) return;
    if (s.FirstBallHitType == EightBallType::None) s.FirstBallHitType = BallTypeOf(number);
    if (s.IsBreakShot) return;
    const bool firstIsEight = s.FirstBallHitType == EightBallType::Ball_8;
    // Leaves before the group test, where a permitted eight would count as HIT_OTHER.
    if (s.CanHitBall8 && firstIsEight) return;
    if (!s.CanHitBall8 && firstIsEight) {
        s.FaulType = Foul::HIT_BALL8;
        return;
    }
    if (mShooterGroup != EightBallType::None && s.FirstBallHitType != mShooterGroup) s.FaulType = Foul::HIT_OTHER;
}

// Either foul leads to a rerack. The other handlers make the same change to BREAK_FAUL when their
// foul comes after the eight, so the order does not matter.
void V2EightBallJudge::PocketedOnBreakEight() {
    mState.EightballPocketedOnBreak = true;
    mState.FaulType = mState.FaulType == Foul::NO_FAUL ? Foul::BREAK_EIGHTBALL_POCKETED : Foul::BREAK_FAUL;
}

// Balls that jumped off the table are also listed as pocketed.
void V2EightBallJudge::TakeOffTable(int number) {
    auto& onTable = mState.BallsOnTable;
    onTable.erase(std::remove(onTable.begin(), onTable.end(), number), onTable.end());
    mState.PocketedBalls.push_back(number);
}

void V2EightBallJudge::OnBallPocketed(int number) {
    V2EightBallJudgeState& s = mState;
    const EightBallType type = BallTypeOf(number);
    if (type == EightBallType::None || !s.IsTurnContinue) return;
    s.PocketOrJump = true;
    if (s.IsBreakShot) {
        if (number == kEight) PocketedOnBreakEight();
        else s.ShouldPassTurn = false;
    } else if (number == kEight) {
        s.PlayerGameResult = s.CanHitBall8 ? PGR::Win : PGR::Lost;
    } else if (mShooterGroup == EightBallType::None) {
        s.BallsShouldBeDetermined = true;
        s.ShouldPassTurn = false;
        // The last ball down decides: the 3 followed by the 12 makes the shooter stripes. EndTurn
        // confirms the choice.
        s.CurrentPlayerBallType = type;
        s.OpponentPlayerBallType = GetOppositeBallType(type);
    } else if (type == mShooterGroup) {
        s.ShouldPassTurn = false;
    }
    TakeOffTable(number);
}

void V2EightBallJudge::OnBallLeftTable(int number) {
    V2EightBallJudgeState& s = mState;
    if (!s.IsTurnContinue || BallTypeOf(number) == EightBallType::None) return;
    s.PocketOrJump = true;
    if (s.IsBreakShot) {
        if (number == kEight) PocketedOnBreakEight();
        else s.FaulType = s.EightballPocketedOnBreak ? Foul::BREAK_FAUL : Foul::JUMP_OFF_TABLE;
    } else if (number == kEight) {
        // Knocking the eight off the table loses, even when the shooter was allowed to play it.
        s.PlayerGameResult = PGR::Lost;
    } else {
        s.FaulType = Foul::JUMP_OFF_TABLE;
    }
    TakeOffTable(number);
}

void V2EightBallJudge::OnCueBallOut(Foul foul) {
    V2EightBallJudgeState& s = mState;
    if (!s.IsTurnContinue) return;
    s.PocketOrJump = true;
    s.FaulType = s.IsBreakShot && s.EightballPocketedOnBreak ? Foul::BREAK_FAUL : foul;
}

void V2EightBallJudge::OnBallHitRail(int number) {
    if (BallTypeOf(number) == EightBallType::None) return;
    auto& railed = mState.RailedBalls;
    // Each ball is listed once, so the size counts different balls for the break rule: the 3
    // touching three cushions counts as one.
    if (std::find(railed.begin(), railed.end(), number) == railed.end()) railed.push_back(number);
}

} // namespace Quendra
