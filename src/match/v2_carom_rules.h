#pragma once
#include "match/v2_carom_judge.h"
#include "match/v2_i_game_rules.h"
#include "platform/core/event.h"
#include "records/realtime/player_game_result_type.h"

#include <memory>

namespace QuendraNetwork {
struct CaromRuleData;
}

namespace Quendra {

class V2MatchView;
class V2KorvelPlayer;

// Carom's and three-cushion's rules: feeds the shooter's contacts and cushions to the carom judge and
// counts the points to the end score. Made by the orchestrator for those matches. Main thread only.
class V2CaromRules : public V2IGameRules {
public:
    V2CaromRules(V2MatchView* gameManager, bool isThreeCushion);

    void BeginTurn() override;
    void EndTurn() override;
    bool HasLostTurn() const override;
    bool IsFaul() const override { return mVerdict.FoulCarom != QuendraNetwork::CaromFoul::NoFoul; }
    bool IsGameOver() const override { return mIsGameOver && !mIsTurnContinue; }
    void EndGame() override;
    void SetBreakShot(bool isBreak) override { mVerdict.IsBreakShot = isBreak; }
    int GetFoulType() const override { return static_cast<int>(mVerdict.FoulCarom); }
    void ResetTable() override;
    bool CanHitBall(GameObject* ball) const override;
    void OnCueBallHit(GameObject* ball, GameObject* cueBall) override;
    void OnBallPocketed(GameObject* ball) override;
    void OnCueBallPocketed() override;
    void OnBallJumpOffTable(GameObject* ball) override;
    void OnCueBallJumpOffTable() override;
    void OnCueBallHitRails() override {}
    void OnBallHitRails(GameObject* ball) override;
    bool IsBreakShot() const override { return mVerdict.IsBreakShot; }

    void SetPlayerResults(QuendraNetwork::PlayerGameResultType result);
    QuendraNetwork::CaromRuleData GetCaromRuleData() const;
    // Applies a record from the game server; a record with out-of-range values is logged and dropped (false).
    bool UpdateCaromRuleData(const QuendraNetwork::CaromRuleData& record);
    void UpdateTurnData();

    // The shooter scored; the turn passes without a point.
    Event<> OnScoreUpdated;
    Event<> OnTurnPassed;

    QuendraNetwork::CaromBallType CurrentCueBall() const { return mVerdict.CurrentCueBall; }
    QuendraNetwork::CaromBallType OpponentCueBall() const { return mVerdict.OpponentCueBall; }
    const V2CaromVerdict& Verdict() const { return mVerdict; }
    bool IsThreeCushion() const { return mIsThreeCushion; }

private:
    static QuendraNetwork::CaromBallType TypeOf(const GameObject* ball);
    int SetScore() const;

    V2MatchView* mGameManager = nullptr;
    std::shared_ptr<V2KorvelPlayer> mCurrentPlayer;
    std::shared_ptr<V2KorvelPlayer> mOpponentPlayer;
    bool mIsTurnContinue = false;
    bool mIsGameOver = false;
    bool mIsThreeCushion = false;
    V2CaromVerdict mVerdict;
};

} // namespace Quendra
