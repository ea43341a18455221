#pragma once
#include <array>
#include <memory>
#include <vector>
#include "match/v2_eight_ball_judge.h"
#include "match/v2_i_game_rules.h"
#include "platform/core/event.h"
#include "records/realtime/eight_ball_foul.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/player_game_result_type.h"

namespace QuendraNetwork {
struct EightBallRuleData;
}

namespace Quendra {

class V2MatchView;
class V2KorvelPlayer;
class V2PlayerManager;

// The eight-ball rules of a match: the table events arrive through the orchestrator and go to the pure
// judge; its verdicts become the match's side effects (the seats' groups and results, interface
// messages, progress posts, the peers' rule record). Made by the orchestrator for an eight-ball match.
// Main thread only.
class V2EightBallRules : public V2IGameRules {
public:
    using Foul = QuendraNetwork::EightBallFoul;

    explicit V2EightBallRules(V2MatchView* gameManager);

    void BeginTurn() override;
    void EndTurn() override;
    bool HasLostTurn() const override;
    bool IsFaul() const override { return mJudge.IsFaul(); }
    bool IsGameOver() const override { return mJudge.IsGameOver(); }
    void EndGame() override;
    void SetBreakShot(bool isBreak) override { mJudge.SetBreakShot(isBreak); }
    int GetFoulType() const override { return static_cast<int>(FaulType()); }
    void ResetTable() override;
    bool CanHitBall(GameObject* ball) const override;
    void OnCueBallHit(GameObject* ball, GameObject* cueBall) override;
    void OnBallPocketed(GameObject* ball) override;
    void OnCueBallPocketed() override;
    void OnBallJumpOffTable(GameObject* ball) override;
    void OnCueBallJumpOffTable() override;
    void OnCueBallHitRails() override;
    void OnBallHitRails(GameObject* ball) override;
    bool IsBreakShot() const override { return Rack().IsBreakShot; }

    // The same events by ball number (1..15); the object forms resolve the number and call these.
    bool CanHitBallNumber(int number) const;
    void OnCueBallHitNumber(int number);
    void OnBallPocketedNumber(int number);
    void OnBallJumpOffTableNumber(int number);
    void OnBallHitRailsNumber(int number);

    void CheckCanHitBall8();
    void DetermineBallTypes(QuendraNetwork::EightBallType shooter, QuendraNetwork::EightBallType opponent);
    void DisplayMessageForBallTypes();
    void SetPlayerResults(QuendraNetwork::PlayerGameResultType result);
    static QuendraNetwork::EightBallType GetOppositeBallType(QuendraNetwork::EightBallType type) {
        return V2EightBallJudge::GetOppositeBallType(type);
    }
    std::array<int, 7> GetLeftPlayerBalls();
    std::array<int, 7> GetRightPlayerBalls();
    QuendraNetwork::EightBallRuleData GetEightBallRuleData();
    // Applies a record from the game server; a record with out-of-range values is logged and dropped (false).
    bool UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record);
    void UpdateTurnData();

    // The group of a ball number: 1..7 solids, 8 the 8, 9..15 stripes, anything else none.
    static QuendraNetwork::EightBallType BallTypeOf(int number) { return V2EightBallJudge::BallTypeOf(number); }
    // The number of a pool ball object, read from its name ("Ball_<n>"); 0 for the cue ball, -1 when none.
    static int BallNumberOf(const GameObject* ball);

    // Raised when a clean shot scored and the shooter keeps the turn.
    Event<> OnScoreUpdated;
    bool CanHitBall8() const { return Rack().CanHitBall8; }
    bool EightballPocketedOnBreak() const { return Rack().EightballPocketedOnBreak; }

    // Read by the states and the turn record.
    const V2EightBallJudge& Judge() const { return mJudge; }
    bool IsTurnContinue() const { return Rack().IsTurnContinue; }
    bool ShouldPassTurn() const { return Rack().ShouldPassTurn; }
    QuendraNetwork::PlayerGameResultType PlayerGameResult() const { return Rack().PlayerGameResult; }
    void SetPlayerGameResult(QuendraNetwork::PlayerGameResultType result);
    Foul FaulType() const { return Rack().FaulType; }
    QuendraNetwork::EightBallType FirstBallHitType() const { return Rack().FirstBallHitType; }
    bool BallTypesDetermined() const { return Rack().BallTypesDetermined; }
    const std::vector<int>& BallsOnTable() const { return Rack().BallsOnTable; }
    const std::vector<int>& PocketedBalls() const { return Rack().PocketedBalls; }
    const std::vector<int>& RailedBalls() const { return Rack().RailedBalls; }
    std::shared_ptr<V2KorvelPlayer> CurrentPlayer() const { return mCurrentPlayer; }

private:
    const V2EightBallJudgeState& Rack() const { return mJudge.State(); }
    // The judge follows the group of the seat whose turn the rules hold.
    void FollowCurrentPlayer();
    void TakeEvent(const V2ShotEvent& event);
    void ReportGroupBallProgress(int number);
    void ReportMissionProgress();
    V2PlayerManager* Players() const;
    bool IsThisPlayersTurn() const;

    V2MatchView* mGameManager = nullptr;
    V2EightBallJudge mJudge;
    std::shared_ptr<V2KorvelPlayer> mCurrentPlayer;
    std::shared_ptr<V2KorvelPlayer> mOpponentPlayer;
    std::array<int, 7> mLeftPlayerBalls{};
    std::array<int, 7> mRightPlayerBalls{};
    int mBallsPocketedThisTurn = 0;
    int mPocketedBallFunnelValue = 0;
};

} // namespace Quendra
