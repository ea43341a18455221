/*
 * Swings a hint's hand back and forth and fades it out. Show starts the sway and makes the hand
 * opaque, BeginFadeOut starts the fade, and Update advances both until the end of the fade stops
 * them. Initialize must run first, since the sway is measured from the position it records.
 */
#include "modes/camera_control_tutorial.h"

#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

void CameraControlTutorial::Initialize() {
    if (UI::RectTransform* hand = Hand.Get()) mInitialPosition = hand->AnchoredPosition();
    mSway = 0.5f;
}

void CameraControlTutorial::Show() {
    if (UI::RectTransform* hand = Hand.Get()) hand->GetGameObject()->SetActive(true);
    if (UI::CanvasGroup* group = HandGroup.Get()) group->SetAlpha(1.0f);
    mSway = 0.5f;
    mSwaying = true;
    mFading = false;
    mVisible = true;
}

void CameraControlTutorial::BeginFadeOut() {
    if (!mVisible || mFading) return;
    mFading = true;
    mFade = 0.0f;
}

void CameraControlTutorial::Update() {
    const float dt = Time::DeltaTime();
    if (mSwaying)
        if (UI::RectTransform* hand = Hand.Get()) {
            // The clamp holds the hand at its end while the counter is outside 0 to 1: 0.5 gives
            // offset 0, 0.75 gives 50, 1.2 gives 100.
            const float offset = Mathf::Lerp(-MAX_OFFSET, MAX_OFFSET, Mathf::Clamp01(mSway));
            hand->SetAnchoredPosition(mInitialPosition + (mVertical ? Vector2{0, offset} : Vector2{offset, 0}));
            mSway += (mVertical ? -dt : dt) * AnimationAxisX;
        }
    if (!mFading) return;
    if (UI::CanvasGroup* group = HandGroup.Get()) group->SetAlpha(Mathf::Lerp(1.0f, 0.0f, mFade));
    mFade += dt * 0.75f;
    if (mFade < 1.0f) return;
    mFade = 1.0f;
    mSwaying = mFading = mVisible = false;
    if (UI::CanvasGroup* group = HandGroup.Get()) group->SetAlpha(0.0f);
}

} // namespace Quendra
