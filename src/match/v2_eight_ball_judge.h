#pragma once
#include <vector>
#include "match/v2_shot_events.h"
#include "records/realtime/eight_ball_foul.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/player_game_result_type.h"

namespace Quendra {

// Eight-ball's answer for one shot, beside the common fields.
struct V2EightBallVerdict : V2ShotVerdict {
    QuendraNetwork::EightBallFoul Foul8 = QuendraNetwork::EightBallFoul::NO_FAUL;
    QuendraNetwork::PlayerGameResultType Result = QuendraNetwork::PlayerGameResultType::NoResult;
    // The open table closed on this shot: the shooter takes ShooterGroup, the opponent OpponentGroup.
    bool GroupsDecided = false;
    QuendraNetwork::EightBallType ShooterGroup = QuendraNetwork::EightBallType::None;
    QuendraNetwork::EightBallType OpponentGroup = QuendraNetwork::EightBallType::None;
    // A clean shot that dropped a ball and keeps the turn.
    bool Scored = false;
    // A break foul that puts the rack back for a new break.
    bool Rerack = false;
};

// What the judge remembers of the rack and of the turn under way; also the content of the rule record
// the peers exchange, so it is kept as one plain value.
struct V2EightBallJudgeState {
    using EightBallType = QuendraNetwork::EightBallType;
    std::vector<int> BallsOnTable;
    std::vector<int> PocketedBalls;
    std::vector<int> RailedBalls;
    bool IsTurnContinue = false;
    EightBallType FirstBallHitType = EightBallType::None;
    QuendraNetwork::PlayerGameResultType PlayerGameResult = QuendraNetwork::PlayerGameResultType::NoResult;
    QuendraNetwork::EightBallFoul FaulType = QuendraNetwork::EightBallFoul::NO_FAUL;
    bool IsBreakShot = false;
    bool ShouldPassTurn = false;
    bool BallTypesDetermined = false;
    bool BallsShouldBeDetermined = false;
    EightBallType CurrentPlayerBallType = EightBallType::None;
    EightBallType OpponentPlayerBallType = EightBallType::None;
    bool PocketOrJump = false;
    bool CueBallRailed = false;
    bool CanHitBall8 = false;
    bool EightballPocketedOnBreak = false;
};

// The eight-ball referee on its own: groups, fouls, the break rule and the legal 8, from a shot's table
// events and the shooter's group. Holds no engine, interface or network reference, so a shot can be
// judged from a list of events. Events arrive one by one while the balls roll (CanHitBall answers
// between them), or as a whole shot through Judge.
class V2EightBallJudge {
public:
    using EightBallType = QuendraNetwork::EightBallType;
    using Foul = QuendraNetwork::EightBallFoul;

    // The group of a ball number: 1..7 solids, 8 the 8, 9..15 stripes, anything else none.
    static EightBallType BallTypeOf(int number);
    static EightBallType GetOppositeBallType(EightBallType type);

    // A full rack, nothing pocketed.
    void ResetTable();
    // The shooter's group as the seat holds it (None while the table is open).
    void SetShooterGroup(EightBallType group) { mShooterGroup = group; }
    EightBallType ShooterGroup() const { return mShooterGroup; }
    // A new turn starts: per-turn memory cleared, whether the 8 is on decided.
    void BeginTurn();
    void SetBreakShot(bool isBreak) { mState.IsBreakShot = isBreak; }
    // The settled result, once the game-over state weighed a fouled win.
    void SetResult(QuendraNetwork::PlayerGameResultType result) { mState.PlayerGameResult = result; }
    // One table event of the shot under way (ball numbers 1..15; events of the cue ball ignore Ball).
    void Apply(const V2ShotEvent& event);
    // The balls rest (or the turn ran out): the shot's verdict. Ends the turn once; later calls judge
    // nothing new.
    V2EightBallVerdict EndTurn();
    // A whole shot: BeginTurn, the break flag, every event in order, EndTurn.
    V2EightBallVerdict Judge(const V2ShotEvents& shot);

    // Whether the 8 is the shooter's legal ball: their group is cleared from the table.
    void CheckCanHitBall8();
    bool CanHitBallNumber(int number) const;
    bool HasLostTurn() const;
    bool IsFaul() const { return mState.FaulType != Foul::NO_FAUL; }
    bool IsGameOver() const;
    // The verdict of the turn as it stands.
    V2EightBallVerdict Verdict() const;

    const V2EightBallJudgeState& State() const { return mState; }
    // Takes over a state received from the peer.
    void Restore(const V2EightBallJudgeState& state) { mState = state; }

private:
    void OnCueBallHit(int number);
    void OnBallPocketed(int number);
    void OnBallLeftTable(int number);
    void OnCueBallOut(Foul foul);
    void OnBallHitRail(int number);
    void PocketedOnBreakEight();
    void TakeOffTable(int number);

    V2EightBallJudgeState mState;
    EightBallType mShooterGroup = EightBallType::None;
    bool mGroupsDecided = false;
    bool mLastShotWasBreak = false;
};

} // namespace Quendra
