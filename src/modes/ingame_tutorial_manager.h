#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "match/i_tutorial_hints.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"

namespace Quendra {

class FocusCameraControlTutorial;
class IngameUIManager;
class LineRenderer;
class MoveCameraTutorial;
class PowerBarTutorial;
class SnookerPowerBarTutorial;
class TutorialMode;
class V2MatchView;

// Teaches the controls in the guided match: move the cue around the ball, drag the focus camera, shoot
// with the power bar (and in snooker a second shot). It walks a fixed sequence of hint steps, plays the
// matching hint, decides which HUD controls are usable at each step and draws a line from the cue ball
// to the target. It lives on the match interface of every match and registers itself there; it acts only
// in the guided match, and only online. Main thread.
class IngameTutorialManager : public KorvelBehaviour, public ITutorialHints {
public:
    enum class TutorialStep {
        MoveControl = 0,
        FocusCamControl = 1,
        HitControl = 2,
        SecondHitControl = 3,
        TutorialStepMax = 4
    };

    Ref<IngameUIManager> IngameUI;
    Ref<MoveCameraTutorial> MoveTutorial;
    Ref<FocusCameraControlTutorial> FocusCameraTutorial;
    Ref<PowerBarTutorial> PowerTutorial;
    Ref<SnookerPowerBarTutorial> SnookerPowerTutorial;
    Ref<LineRenderer> TargetLineRenderer;
    // The change-camera tip (shown by nothing; hidden outside the guided match).
    Ref<GameObject> ChangeCameraTutorial;
    // The guided match's mode, which judges the shot (set when the mode is enabled).
    Ref<TutorialMode> Mode;
    // A shot was played with the power bar; cleared when the shoot hint completes.
    bool IsHitTheBall = false;

    // Wires the hints to the interface; called when the component starts.
    void Initialize(IngameUIManager* ingameUIManager);
    // At every judgement of the guided match: plays the hint of the current step.
    void CheckTutorials();
    void DrawHelperLine();
    void DisableHelperLine();
    float GetTargetAngle() const;
    // How far (degrees) the cue may stand from the target yaw and still count as on it.
    float GetAngleDifference() const;
    bool CheckIsCueTargeted() const;
    // The cue passed over the target yaw in the last frame (a turn faster than the tolerance).
    bool SweptOverTarget() const { return mSweptOverTarget; }
    bool CheckFocusCamAngle() const;
    bool HasBallInFocus() const;
    // The shot was made: a pocketed object ball, or the carom point.
    bool CheckBallState() const;
    bool IsItMyTurn() const;

    TutorialStep CurrentStep() const { return mCurrentTutorialStep; }
    QuendraService::GameType TutorialGameType() const;
    V2MatchView* GameManager() const;
    IngameUIManager* Hub() const { return IngameUI.Get(); }
    bool IsHelperLineShown() const { return mHelperLine; }

    bool IsCameraTutorialPlaying() const override;
    float SimulatedAxisX() const override;
    float SimulatedAxisY() const override;
    bool IsFocusCameraTutorialPlaying() const override;
    bool IsPowerBarTutorialPlaying() const override;
    void OnHitTheBall() override;
    // The focus camera keeps its vertical drag locked except for snooker's second shot.
    bool LockCameraYAxisSnookerTutorial() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void IncrementTutorialStep();
    void SetUIElementsActivity();
    void LockVerticalRotation(bool locked);
    void StopAllOverlays();
    void Unsubscribe();
    void RefreshHelperLine();
    // The cue's yaw less the target's, -180..180 degrees; none without a cue.
    std::optional<float> YawFromTarget() const;
    void TrackSweep();
    bool IsSnooker() const { return TutorialGameType() == QuendraService::GameType::Snooker; }

    TutorialStep mCurrentTutorialStep = TutorialStep::MoveControl;
    bool mHelperLine = false;
    bool mInitialized = false;
    static constexpr float kMaxSweepDegrees = 10.0f;
    std::optional<float> mLastYawFromTarget;
    bool mSweptOverTarget = false;
    EventToken mMoveToken = 0, mFocusToken = 0, mPowerToken = 0, mSnookerToken = 0, mBarToken = 0;
};

} // namespace Quendra
