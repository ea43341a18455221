#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "match/v2_match_mode.h"
#include "match/v2_practice_state.h"
#include "modes/challenges/challenge_data.h"
#include "modes/challenges/challenge_step_rules.h"
#include "platform/core/event.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "table/sync_data.h"

namespace Quendra {

class GameObject;
class V2Ball;
class V2MatchView;
class V2MatchView;

// A solo challenge on one table: places the step's balls, runs the step timer, feeds the table's events
// to the game's step judge, puts the balls back after an illegal move and a potted snooker colour back
// on its spot, and ends the step with its stars: the upload (or the offline queue) and the panel's
// message. One per table object; the game manager enables it in challenge matches only. Main thread.
class ChallengeManager : public V2MatchMode {
public:
    // The step's seconds are 1.3 times its limit.
    static float GetTimeMultiplier() { return 1.3f; }

    void WireTable(V2MatchView& match, V2TableRoot& table) override;
    void JoinMatch(V2MatchView& match, bool active) override;
    bool IsModeOf(const V2MatchView& match) const override;
    void SaveLastPositions() override;
    void OnBallPocketed(const std::string& /*ballName*/) override {}
    // Shots after the step timer ran out are ignored.
    bool AcceptsShot() const override { return !IsTimedOut(); }
    // The step's ball rule (a snooker step: reds and colours in turn).
    bool CanHitBall(GameObject* ball) const override;

    // Takes the set and step to play, registers the challenge states and hears the table.
    void EnableMode(std::shared_ptr<UI::ChallengeGameData> challengeGame);
    // The information popup's start: the timer runs from now on.
    void PlayClicked();
    // Retry, next step and the retry after a success: a new attempt, a ticket unless completed before.
    void StartCurrentStep();
    void NextStep();

    // The play state was entered: the once-per-step ball set-up, then the judge's verdict on the shot.
    void UpdateStepState();
    // The start state was entered: every ball hidden until the step's balls are placed.
    void HideBalls();

    const UI::ChallengeGameData* ChallengeGame() const { return mChallengeGame.get(); }
    const UI::ChallengeStepData* ChallengeStep() const {
        return mChallengeGame ? mChallengeGame->CurrentStep() : nullptr;
    }
    const UI::ChallengeStepRules* Rules() const { return mRules.get(); }
    V2MatchView* GameManager() const;
    bool IsTimedOut() const { return mRules && mRules->IsTimedOut(); }
    bool IsTimerRunning() const { return mTimer.IsRunning(); }
    bool IsStepCompleted(int stepIndex) const;
    // The text the upload digest is salted with, shared with the game service (configured on the match scene).
    std::string HashString;

    // The step opened (index), ended with stars (1..3) or failed; the panel shows its messages from these.
    Event<int> StepOpened;
    Event<int> StepSucceeded;
    Event<> StepFailed;
    // The step's numbers changed: time left, shots left (0 without a limit), score.
    Event<int, int, int> StatsChanged;
    // The service's answer to an upload arrived (or the offline queue took it): the next message may show.
    Event<bool> UploadFinished;

protected:
    void OnDestroy() override { StopTimer(); }

private:
    void Listen();
    void BuildRules();
    void DeactivateBalls();
    void SetBallPositions();
    void LoadLastPosition();
    void ResetColourBall(int ballId);
    void AfterEvent();
    void ChallengeStepSuccess(int stars);
    void ChallengeStepFail();
    void SendUpdateUserChallengeProgress(int step, int stars);
    void StartTimer();
    void StopTimer();
    Routine TimerRoutine();
    int BallId(GameObject* ball) const;
    void SendStats();

    Ref<V2MatchView> mGameManager;
    std::vector<Ref<GameObject>> mBallObjects;
    std::vector<Ref<V2Ball>> mBalls;
    std::vector<SyncData> mBallSyncData;
    std::shared_ptr<UI::ChallengeGameData> mChallengeGame;
    std::unique_ptr<UI::ChallengeStepRules> mRules;
    std::vector<EventToken> mTokens;
    std::map<int, Vector3> mColourSpots;
    Coroutine mTimer;
    bool mBallsDeactivated = false, mBallsHidden = false, mBallsPositioned = false;
    bool mListening = false;
    bool mPanelBound = false;
    UI::ChallengeStepOutcome mReported = UI::ChallengeStepOutcome::Playing;
};

// The challenge states on the match's state machine: the practice shot loop with the challenge's own
// start and play steps.
class ChallengeState : public V2PracticeState {
public:
    ChallengeState(StateType type, V2MatchView* gameManager, ChallengeManager* manager)
        : V2PracticeState(type, gameManager), mManager(manager) {}

protected:
    Ref<ChallengeManager> mManager;
};

class ChallengeStartState : public ChallengeState {
public:
    ChallengeStartState(V2MatchView* gm, ChallengeManager* manager) : ChallengeState(StateType::Start, gm, manager) {}
    void Enter() override;
    void Proceed() override;
};

class ChallengePlayState : public ChallengeState {
public:
    ChallengePlayState(V2MatchView* gm, ChallengeManager* manager) : ChallengeState(StateType::Play, gm, manager) {}
    void Enter() override;
    void Proceed() override;
};

class ChallengeRepositionState : public ChallengeState {
public:
    ChallengeRepositionState(V2MatchView* gm, ChallengeManager* manager)
        : ChallengeState(StateType::Reposition, gm, manager) {}
};

class ChallengeGuiUpdateState : public ChallengeState {
public:
    ChallengeGuiUpdateState(V2MatchView* gm, ChallengeManager* manager)
        : ChallengeState(StateType::GuiUpdate, gm, manager) {}
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
};

} // namespace Quendra
