#pragma once
#include "modes/tutorial_hint_overlay.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

class CameraControlTutorial;

// A camera hint of the guided match: while it demonstrates, a simulated drag (or the swaying hand)
// shows the gesture and the camera moves by itself; the player's first touch ends the demonstration,
// and the hint completes once the player has brought the view where it should be. The move-the-cue
// hint wants the cue on the target line with a ball in the focus camera's sight; the focus-camera
// hint wants the focus camera dragged to its upper limit. Main thread.
class CameraHintOverlay : public TutorialHintOverlay {
public:
    Ref<GameObject> PanelAnimated;
    Ref<CameraControlTutorial> HandControl;
    // The move-the-cue hint's line under the title (absent on the focus hint).
    Ref<UI::Text> DescriptionText;

    float SimulatedAxisX = 0.0f, SimulatedAxisY = 0.0f;
    float AnimationAxisX = 0.0f;
    bool IsCameraTutorialPlaying = false;
    bool cameraMoved = false;

    void Initialize(IngameTutorialManager* manager) override;
    void Play() override;
    void Stop() override;
    bool IsFocusHint() const { return mFocus; }

protected:
    CameraHintOverlay(const char* topicKey, bool focus) : TutorialHintOverlay(topicKey), mFocus(focus) {}
    void Update() override;

private:
    Routine Demonstration();
    void ChangeDirection();
    void TryComplete();
    void StopDemonstration();

    bool mFocus;
    Coroutine mDemonstration;
};

// Turn the cue around the ball.
class MoveCameraTutorial : public CameraHintOverlay {
public:
    MoveCameraTutorial() : CameraHintOverlay("ID_Control", false) {}
};

// Drag the focus camera up to look along the shot.
class FocusCameraControlTutorial : public CameraHintOverlay {
public:
    FocusCameraControlTutorial() : CameraHintOverlay("ID_TargetBallFocusCam", true) {}
};

} // namespace Quendra
