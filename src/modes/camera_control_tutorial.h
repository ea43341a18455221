#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

// The swaying hand of a camera hint: it slides up to 100 units either side of where it stood at
// initialisation (sideways for the move-the-cue hint, up and down for the focus camera's) and fades
// out when the demonstration ends. Main thread.
class CameraControlTutorial : public KorvelBehaviour {
public:
    static constexpr float MAX_OFFSET = 100.0f;

    Ref<UI::RectTransform> Hand;
    Ref<UI::CanvasGroup> HandGroup;
    // Per second change of the sway counter; the owning hint sets and flips it.
    float AnimationAxisX = 0.0f;

    CameraControlTutorial() = default;

    void Initialize();
    void Show();
    void BeginFadeOut();
    bool IsVisible() const { return mVisible; }
    float SwayCounter() const { return mSway; }

protected:
    explicit CameraControlTutorial(bool vertical) : mVertical(vertical) {}
    void Update() override;

private:
    bool mVertical = false;
    Vector2 mInitialPosition;
    float mSway = 0.5f, mFade = 1.0f;
    bool mSwaying = false, mFading = false, mVisible = false;
};

// The focus camera's hand: the same sway, vertical, counting down so it swings about the centre as
// the hint flips its direction every second.
class FocusCameraTouchControl : public CameraControlTutorial {
public:
    FocusCameraTouchControl() : CameraControlTutorial(true) {}
};

} // namespace Quendra
