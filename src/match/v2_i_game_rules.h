#pragma once

namespace Quendra {

class GameObject;

// The judge of one game type: hears the table's events of a shot and tells the states what follows.
// One rules object per match, made by the orchestrator; table events come from the physics callbacks
// in the order they happen. Main thread only.
class V2IGameRules {
public:
    virtual ~V2IGameRules() = default;
    // A new turn of the current player starts.
    virtual void BeginTurn() = 0;
    // The balls rest after the shot (or the turn ran out): finish the judgement.
    virtual void EndTurn() = 0;
    virtual bool HasLostTurn() const = 0;
    virtual bool IsFaul() const = 0;
    virtual bool IsGameOver() const = 0;
    // Settles the final result of both players.
    virtual void EndGame() = 0;
    virtual void SetBreakShot(bool isBreak) = 0;
    virtual int GetFoulType() const = 0;
    // The rules' view of the table returns to a full rack.
    virtual void ResetTable() = 0;
    // Whether the current player may hit that ball first.
    virtual bool CanHitBall(GameObject* ball) const = 0;
    virtual void OnCueBallHit(GameObject* ball, GameObject* cueBall) = 0;
    virtual void OnBallPocketed(GameObject* ball) = 0;
    virtual void OnCueBallPocketed() = 0;
    virtual void OnBallJumpOffTable(GameObject* ball) = 0;
    virtual void OnCueBallJumpOffTable() = 0;
    virtual void OnCueBallHitRails() = 0;
    virtual void OnBallHitRails(GameObject* ball) = 0;
    virtual bool IsBreakShot() const = 0;
};

} // namespace Quendra
