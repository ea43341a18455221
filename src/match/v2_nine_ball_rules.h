#pragma once
#include "match/v2_i_game_rules.h"
#include "match/v2_nine_ball_judge.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/realtime/player_game_result_type.h"

#include <memory>
#include <vector>

namespace QuendraNetwork {
struct NineBallRuleData;
}

namespace Quendra {

class V2MatchView;
class V2KorvelPlayer;
class V2PlayerManager;
class V2PoolBall;

// Nine-ball's rules: feeds the table events of a shot to the nine-ball judge and carries out its
// verdict (the 9 put back after a foul, the win, the marker over the ball to hit). Made by the
// orchestrator for a nine-ball match. Main thread only.
class V2NineBallRules : public V2IGameRules {
public:
    using Foul = QuendraNetwork::NineBallFoul;

    explicit V2NineBallRules(V2MatchView* gameManager);

    void BeginTurn() override;
    void EndTurn() override;
    bool HasLostTurn() const override;
    bool IsFaul() const override { return mVerdict.Foul9 != Foul::NoFoul; }
    bool IsGameOver() const override { return mIsGameOver && !mIsTurnContinue; }
    void EndGame() override { SetPlayerResults(mPlayerGameResult); }
    void SetBreakShot(bool isBreak) override { mVerdict.IsBreakShot = isBreak; }
    int GetFoulType() const override { return static_cast<int>(mVerdict.Foul9); }
    void ResetTable() override {}
    bool CanHitBall(GameObject* ball) const override;
    void OnCueBallHit(GameObject* ball, GameObject* cueBall) override;
    void OnBallPocketed(GameObject* ball) override;
    void OnCueBallPocketed() override;
    void OnBallJumpOffTable(GameObject* ball) override;
    void OnCueBallJumpOffTable() override;
    void OnCueBallHitRails() override;
    void OnBallHitRails(GameObject* ball) override;
    bool IsBreakShot() const override { return mVerdict.IsBreakShot; }

    // The events by ball number, as the object forms pass them on.
    void OnEvent(V2ShotEventKind kind, int number = -1);
    V2PoolBall* GetNineBall() const;
    int GetLowestBallNumber();
    void EnableIndicator(int ballNumber);
    void DisableIndicator();
    // Shows the marker over the lowest ball at the end of the next frame (after balls were moved).
    void StartLowestIndicator();
    void SetPlayerResults(QuendraNetwork::PlayerGameResultType result);
    // Every rest of the balls: a 9 waiting to go back is put back.
    void BallsAreRestingNow();
    QuendraNetwork::NineBallRuleData GetNineBallRuleData() const;
    // Applies a record from the game server; a record with out-of-range values is logged and dropped (false).
    bool UpdateNineBallRuleData(const QuendraNetwork::NineBallRuleData& record);
    void UpdateTurnData();

    // Raised when a clean shot pocketed a ball and the shooter keeps the table.
    Event<> OnScoreUpdated;

    const V2NineBallVerdict& Verdict() const { return mVerdict; }
    const std::vector<int>& BallsOnTable() const { return mBallsOnTable; }
    bool IsTurnContinue() const { return mIsTurnContinue; }
    bool ShouldPassTurn() const { return mVerdict.ShouldPassTurn; }
    bool GameOverFlag() const { return mIsGameOver; }
    QuendraNetwork::PlayerGameResultType PlayerGameResult() const { return mPlayerGameResult; }

private:
    V2PoolBall* PoolBallNumbered(int number) const;

    V2MatchView* mGameManager = nullptr;
    std::shared_ptr<V2KorvelPlayer> mCurrentPlayer;
    std::shared_ptr<V2KorvelPlayer> mOpponentPlayer;
    std::vector<int> mBallsOnTable;
    QuendraNetwork::PlayerGameResultType mPlayerGameResult = QuendraNetwork::PlayerGameResultType::NoResult;
    bool mIsTurnContinue = false;
    bool mIsGameOver = false;
    // The shot so far, as the judge sees it.
    V2NineBallVerdict mVerdict;
    Ref<V2PoolBall> mNineBall;
};

} // namespace Quendra
