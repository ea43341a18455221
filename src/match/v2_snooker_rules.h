#pragma once
#include "match/v2_i_game_rules.h"
#include "match/v2_snooker_judge.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/realtime/player_game_result_type.h"

#include <memory>
#include <vector>

namespace QuendraNetwork {
struct SnookerRuleData;
struct SnookerBallData;
} // namespace QuendraNetwork

namespace Quendra {

class V2MatchView;
class V2KorvelPlayer;
class V2SnookerBall;

// Snooker's rules: feeds a turn's table events to the snooker judge and carries out its verdict
// (points and penalties, colours back on their spots, the ball on, the end of the frame). Made by the
// orchestrator for a snooker match. Main thread only.
class V2SnookerRules : public V2IGameRules {
public:
    explicit V2SnookerRules(V2MatchView* gameManager);

    void BeginTurn() override;
    void EndTurn() override;
    bool HasLostTurn() const override;
    bool IsFaul() const override;
    bool IsGameOver() const override { return mIsGameOver && !mIsTurnContinue; }
    void EndGame() override;
    void SetBreakShot(bool isBreak) override;
    int GetFoulType() const override;
    void ResetTable() override;
    bool CanHitBall(GameObject* ball) const override;
    void OnCueBallHit(GameObject* ball, GameObject* cueBall) override;
    void OnBallPocketed(GameObject* ball) override;
    void OnCueBallPocketed() override;
    void OnBallJumpOffTable(GameObject* ball) override;
    void OnCueBallJumpOffTable() override;
    void OnCueBallHitRails() override {}
    void OnBallHitRails(GameObject*) override {}
    bool IsBreakShot() const override { return false; }

    // Every rest of the balls: colours waiting to go back are put on their spots.
    void BallsAreRestingNow();
    bool CanPlayerConcede() const;
    void SetPlayerResults(QuendraNetwork::PlayerGameResultType result);
    QuendraNetwork::SnookerRuleData GetSnookerRuleData() const;
    // Applies a record from the game server; a record with an unknown ball id, a bad value or an
    // over-long list is logged and dropped whole (false).
    bool UpdateSnookerRuleData(const QuendraNetwork::SnookerRuleData& record);
    void UpdateTurnData();

    // Points were added: the last ball potted legally (none after a foul) and the points.
    Event<V2SnookerBall*, int> OnScoreUpdated;
    Event<> OnTurnPassed;

    // Set by the states.
    bool CanSkipTurn = false;
    bool SkipTurn = false;
    bool TimerRunout = false;

    const V2SnookerVerdict& Verdict() const { return mVerdict; }
    const V2SnookerFrame& Frame() const { return mFrame; }
    QuendraNetwork::SnookerFoul SnookyFoul() const { return mVerdict.SnookyFoul; }
    bool BreakFoul() const { return mVerdict.BreakFoul; }
    const std::vector<SnookerBallType>& BallOnTypes() const { return mFrame.BallOnTypes; }
    V2SnookerBall* LastSpottedBall() const { return BallWithId(mVerdict.LastSpottedBall); }

private:
    V2SnookerBall* BallWithId(int id) const;
    // The judge's view of the table's balls, flags as the balls hold them.
    void RefreshBallViews();
    void OnEvent(V2ShotEventKind kind, const GameObject* ball);
    // Ball in hand in the D is under way on this device.
    bool Placing() const;

    V2MatchView* mGameManager = nullptr;
    std::shared_ptr<V2KorvelPlayer> mCurrentPlayer;
    std::shared_ptr<V2KorvelPlayer> mOpponentPlayer;
    bool mIsTurnContinue = false;
    bool mIsGameOver = false;
    std::vector<Ref<V2SnookerBall>> mBalls;
    V2SnookerFrame mFrame;
    V2SnookerVerdict mVerdict;
};

} // namespace Quendra
