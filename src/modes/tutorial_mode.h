#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "match/v2_match_mode.h"
#include "match/v2_practice_state.h"
#include "modes/tutorial_shot_judge.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "table/sync_data.h"

namespace Quendra {

class GameObject;
class IngameTutorialManager;
class IngameUIManager;
class V2Ball;
class V2MatchView;
class V2MatchView;

// The guided first match: a prepared layout of two or three balls and one shot to make, replayed from the
// same positions until it is made; then the completion text and, after a short pause, a match against the
// computer. One per table object; on in tutorial matches only. Main thread.
class TutorialMode : public V2MatchMode {
public:
    void WireTable(V2MatchView& match, V2TableRoot& table) override;
    void JoinMatch(V2MatchView& match, bool active) override;
    bool IsModeOf(const V2MatchView& match) const override;
    void SaveLastPositions() override;
    void OnBallPocketed(const std::string& /*ballName*/) override {}

    void EnableMode();
    // The start state: every ball hidden until the layout is placed.
    void HideBalls();
    // The judgement, at every entry of the play state and at once on a pocketed object ball.
    void UpdateStepState();
    // The attempt again from the positions before its shot (the balls and the hints).
    void ReplayShot();
    // A missed or lost attempt: the replay through the interface, which also restores the spin point.
    void RequestReplay();

    // The cue camera's yaw (degrees) that looks from the cue ball at the shot's object ball.
    float GetTargetAngle() const;
    // The point on the table (physics units, y 0) the cue ball is sent to: the ghost ball of the pot, or
    // on carom tables a point on the line that makes the point.
    Vector3 AimPoint() const;
    // The id of the shot's object ball, and a ball of the table by id (null when it has none).
    int TargetBallId() const;
    V2Ball* BallById(int id) const;

    bool IsFirstShot = true;
    const TutorialShotJudge* Judge() const { return mJudge ? &*mJudge : nullptr; }
    QuendraService::GameType TutorialGameType() const;
    // The completion text shown when the shot was made.
    std::string CompleteTutorialInfoText;

protected:
    void Update() override;

private:
    void Listen();
    int BallId(GameObject* ball) const;
    void DeactivateBalls();
    void SetBallPositions();
    void ShowBalls();
    void TutorialFail();
    void TurnCameraToTarget();
    void TutorialFinishProcess();
    Routine WaitCoupleOfSecondsAfterPocketBall();

    IngameTutorialManager* Hints();

    Ref<V2MatchView> mGameManager;
    Ref<IngameTutorialManager> mHints;
    // The interface that carries the replays out (none in a scene without one).
    Ref<IngameUIManager> mReplayHub;
    std::vector<Ref<GameObject>> mBallObjects;
    std::vector<Ref<V2Ball>> mBalls;
    std::vector<SyncData> mBallSyncData;
    std::optional<TutorialShotJudge> mJudge;
    bool mBallsHidden = false, mBallsDeactivated = false, mBallsPositioned = false;
    bool mListening = false;
    bool mLoadingCleared = false;
    bool mWatchFirstModuleMatch = false;
};

class TutorialGameState : public V2PracticeState {
public:
    TutorialGameState(StateType type, V2MatchView* gameManager, TutorialMode* mode)
        : V2PracticeState(type, gameManager), mMode(mode) {}

protected:
    Ref<TutorialMode> mMode;
};

class TutorialStartState : public TutorialGameState {
public:
    TutorialStartState(V2MatchView* gm, TutorialMode* mode) : TutorialGameState(StateType::Start, gm, mode) {}
    void Enter() override;
    void Proceed() override;
};

class TutorialPlayState : public TutorialGameState {
public:
    TutorialPlayState(V2MatchView* gm, TutorialMode* mode) : TutorialGameState(StateType::Play, gm, mode) {}
    void Enter() override;
    void Proceed() override;
};

class TutorialRepositionState : public TutorialGameState {
public:
    TutorialRepositionState(V2MatchView* gm, TutorialMode* mode) : TutorialGameState(StateType::Reposition, gm, mode) {}
};

class TutorialGuiUpdateState : public TutorialGameState {
public:
    TutorialGuiUpdateState(V2MatchView* gm, TutorialMode* mode) : TutorialGameState(StateType::GuiUpdate, gm, mode) {}
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
};

} // namespace Quendra
