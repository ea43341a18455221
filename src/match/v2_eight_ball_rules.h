#pragma once
#include <array>
#include <memory>
#include <vector>
#include "match/v2_i_game_rules.h"
#include "platform/core/event.h"
#include "realtime/records/eight_ball_foul.h"
#include "realtime/records/eight_ball_type.h"
#include "realtime/records/player_game_result_type.h"

namespace QuendraNetwork {
struct EightBallRuleData;
}

namespace Quendra {

class V2KorvelGameManager;
class V2KorvelPlayer;
class V2PlayerManager;

// The eight-ball judge: groups, fouls, the break rule and the legal 8. Made by the orchestrator for an
// eight-ball match; the table events arrive through the orchestrator. Main thread only.
class V2EightBallRules : public V2IGameRules {
public:
    using Foul = QuendraNetwork::EightBallFoul;

    explicit V2EightBallRules(V2KorvelGameManager* gameManager);

    void BeginTurn() override;
    void EndTurn() override;
    bool HasLostTurn() const override;
    bool IsFaul() const override;
    bool IsGameOver() const override;
    void EndGame() override;
    void SetBreakShot(bool isBreak) override { mIsBreakShot = isBreak; }
    int GetFoulType() const override { return static_cast<int>(mFaulType); }
    void ResetTable() override;
    bool CanHitBall(GameObject* ball) const override;
    void OnCueBallHit(GameObject* ball, GameObject* cueBall) override;
    void OnBallPocketed(GameObject* ball) override;
    void OnCueBallPocketed() override;
    void OnBallJumpOffTable(GameObject* ball) override;
    void OnCueBallJumpOffTable() override;
    void OnCueBallHitRails() override;
    void OnBallHitRails(GameObject* ball) override;
    bool IsBreakShot() const override { return mIsBreakShot; }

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
    static QuendraNetwork::EightBallType GetOppositeBallType(QuendraNetwork::EightBallType type);
    std::array<int, 7> GetLeftPlayerBalls();
    std::array<int, 7> GetRightPlayerBalls();
    QuendraNetwork::EightBallRuleData GetEightBallRuleData();
    // Applies a record from the game server; a record with out-of-range values is logged and dropped (false).
    bool UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record);
    void UpdateTurnData();

    // The group of a ball number: 1..7 solids, 8 the 8, 9..15 stripes, anything else none.
    static QuendraNetwork::EightBallType BallTypeOf(int number);
    // The number of a pool ball object, read from its name ("Ball_<n>"); 0 for the cue ball, -1 when none.
    static int BallNumberOf(const GameObject* ball);

    // Raised when a clean shot scored and the shooter keeps the turn.
    Event<> OnScoreUpdated;
    bool CanHitBall8 = false;
    bool EightballPocketedOnBreak = false;

    // Read by the states and the turn record.
    bool IsTurnContinue() const { return mIsTurnContinue; }
    bool ShouldPassTurn() const { return mShouldPassTurn; }
    QuendraNetwork::PlayerGameResultType PlayerGameResult() const { return mPlayerGameResult; }
    void SetPlayerGameResult(QuendraNetwork::PlayerGameResultType result) { mPlayerGameResult = result; }
    Foul FaulType() const { return mFaulType; }
    QuendraNetwork::EightBallType FirstBallHitType() const { return mFirstBallHitType; }
    bool BallTypesDetermined() const { return mBallTypesDetermined; }
    const std::vector<int>& BallsOnTable() const { return mBallsOnTable; }
    const std::vector<int>& PocketedBalls() const { return mPocketedBalls; }
    const std::vector<int>& RailedBalls() const { return mRailedBalls; }
    std::shared_ptr<V2KorvelPlayer> CurrentPlayer() const { return mCurrentPlayer; }

private:
    void PocketedOnBreakEight();
    void TakeOffTable(int number);
    void ReportGroupBallProgress(int number);
    void ReportMissionProgress();
    V2PlayerManager* Players() const;
    bool IsThisPlayersTurn() const;

    V2KorvelGameManager* mGameManager = nullptr;
    std::shared_ptr<V2KorvelPlayer> mCurrentPlayer;
    std::shared_ptr<V2KorvelPlayer> mOpponentPlayer;
    std::vector<int> mBallsOnTable;
    bool mIsTurnContinue = false;
    QuendraNetwork::EightBallType mFirstBallHitType = QuendraNetwork::EightBallType::None;
    QuendraNetwork::PlayerGameResultType mPlayerGameResult = QuendraNetwork::PlayerGameResultType::NoResult;
    Foul mFaulType = Foul::NO_FAUL;
    bool mIsBreakShot = false;
    bool mShouldPassTurn = false;
    std::array<int, 7> mLeftPlayerBalls{};
    std::array<int, 7> mRightPlayerBalls{};
    bool mBallTypesDetermined = false;
    bool mBallsShouldBeDetermined = false;
    QuendraNetwork::EightBallType mCurrentPlayerBallType = QuendraNetwork::EightBallType::None;
    QuendraNetwork::EightBallType mOpponentPlayerBallType = QuendraNetwork::EightBallType::None;
    bool mPocketOrJump = false;
    std::vector<int> mRailedBalls;
    std::vector<int> mPocketedBalls;
    bool mCueBallRailed = false;
    int ballsPocketedThisTurn = 0;
    int mPocketedBallFunnelValue = 0;
};

} // namespace Quendra
