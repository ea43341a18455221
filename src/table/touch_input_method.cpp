/*
 * Answers input queries by reading the current touches afresh. The pointer queries look at touch 0
 * alone and remember nothing, while zoom, swipe and double tap compare the touches with positions
 * and times kept from earlier calls. Each of those memories starts at a finger's Began phase, so a
 * gesture query that skips that frame misses the start of its gesture.
 */
#include "table/touch_input_method.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"

namespace Quendra {

namespace {

// Leaves `out` unset when no finger is down, so the result must be tested before `out` is used.
bool FirstTouch(Touch& out) {
    if (Input::TouchCount() == 0) return false;
    out = Input::GetTouch(0);
    return true;
}

// The floor of 1 keeps the divisions by screen size defined when the scene reports zero.
float ScreenWidth() { return static_cast<float>(std::max(RenderScene::ScreenWidth(), 1)); }
float ScreenHeight() { return static_cast<float>(std::max(RenderScene::ScreenHeight(), 1)); }

Vector2 ToViewport(Vector2 screen) {
    if (const Camera* camera = Camera::Main()) {
        const Vector3 v = camera->ScreenToViewportPoint({screen.x, screen.y, 0.0f});
        return {v.x, v.y};
    }
    // Without a camera the whole screen is the viewport.
    return {screen.x / ScreenWidth(), screen.y / ScreenHeight()};
}

} // namespace

bool TouchInputMethod::GetBackButtonDown() { return Input::GetButtonDown("Cancel"); }

// Measures the finger distance twice: against the pinch's base for the dead zone, and against the
// previous call for the size of the step.
float TouchInputMethod::GetZoomAxisValue() {
    const int count = Input::TouchCount();
    if (count >= 1) {
        const Touch t0 = Input::GetTouch(0);
        if (t0.Phase == TouchPhase::Began) touch0FirstPosition = touch0PreviousPosition = t0.Position;
    }
    if (count >= 2) {
        const Touch t1 = Input::GetTouch(1);
        if (t1.Phase == TouchPhase::Began) touch1FirstPosition = touch1PreviousPosition = t1.Position;
    }
    // Exactly two fingers zoom, and a third pauses it. The positions are filled only at Began, so
    // a finger whose start was never seen gives no zoom.
    if (count != 2 || !touch0FirstPosition || !touch1FirstPosition) return 0.0f;

    const Vector2 p0 = Input::GetTouch(0).Position;
    const Vector2 p1 = Input::GetTouch(1).Position;
    // A first position is only ever set together with its previous position.
    const float previousDistance = (*touch0PreviousPosition - *touch1PreviousPosition).Magnitude();
    const float currentDistance = (p0 - p1).Magnitude();
    const float firstDistance = (*touch0FirstPosition - *touch1FirstPosition).Magnitude();

    firstZoomAxis = currentDistance - firstDistance;
    const float change = firstZoomAxis - previousZoomAxis;
    // Spreading from 200 to 300 pixels gives an axis of 100; closing to 290 gives 90 and a change
    // of -10, so 290 becomes the new base. This call still uses the 90.
    if ((firstZoomAxis > 0 && change < 0) || (firstZoomAxis < 0 && change > 0)) {
        // The pinch turned round: measure the dead zone from here.
        touch0FirstPosition = p0;
        touch1FirstPosition = p1;
    }
    previousZoomAxis = firstZoomAxis;

    const float width = ScreenWidth();
    const float a = firstZoomAxis / width;
    float step = 0.0f;
    if (std::fabs(a) >= ZoomThreshold) {
        step = currentDistance - previousDistance;
        if (a < -ZoomThreshold) step += ZoomThreshold;
        if (a > ZoomThreshold) step -= ZoomThreshold;
    }
    // These advance inside the dead zone too, so the zoom does not jump on leaving it: on a
    // 1000-pixel width with base 200, distance 240 gives nothing, and at 260 the step is measured
    // from 240.
    touch0PreviousPosition = p0;
    touch1PreviousPosition = p1;
    return step / width * 70.0f;
}

bool TouchInputMethod::GetPrimaryHitInputDown() {
    Touch t;
    return FirstTouch(t) && t.Phase == TouchPhase::Began;
}

// Without an exclusion set touch 0 counts in every phase, Ended and Canceled included.
bool TouchInputMethod::GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases) {
    Touch t;
    if (!FirstTouch(t)) return false;
    if (!excludedPhases) return true;
    return !HasPhaseFlag(*excludedPhases, ToPhaseFlag(t.Phase));
}

bool TouchInputMethod::GetPrimaryHitInputUp() {
    Touch t;
    return FirstTouch(t) && t.Phase == TouchPhase::Ended;
}

// The zero vector also stands for "no touch", so callers needing the difference must ask
// GetPrimaryHitInput as well.
Vector3 TouchInputMethod::GetPrimaryInputPosition() {
    Touch t;
    if (!FirstTouch(t)) return {};
    return {t.Position.x, t.Position.y, 0.0f};
}

// Reports the swipe while the finger is still down, in the call where it has travelled far enough.
// The direction comes from that call's movement, not from the whole path.
SwipeType TouchInputMethod::GetSwipeDirection() {
    Touch t;
    if (!FirstTouch(t)) return SwipeType::None;
    Vector2 swipe;
    if (t.Phase == TouchPhase::Began) {
        mFingerId = t.FingerId;
        mSwipeStartTouchPosition = t.Position;
        mSwipeArmed = true;
    } else if (t.Phase == TouchPhase::Moved) {
        const float travelled = (ToViewport(t.Position) - ToViewport(mSwipeStartTouchPosition)).Magnitude();
        if (travelled > TOUCH_SWIPE_MAGNITUDE_ONTO_SCREEN) {
            swipe = t.DeltaPosition;
            // Changes only the local copy, sending the touch through the end handling below. That
            // disarms the swipe, so the rest of the same drag reports nothing.
            t.Phase = TouchPhase::Ended;
        }
    }
    if (t.Phase != TouchPhase::Ended || !mSwipeArmed || t.FingerId != mFingerId) return SwipeType::None;

    mSwipeStartTouchPosition = {};
    mFingerId = -1;
    mSwipeArmed = false;
    // A finger lifted without travelling far enough is a tap, not a swipe.
    if (swipe.x == 0.0f && swipe.y == 0.0f) return SwipeType::None;
    // An exact diagonal counts as vertical: (10, 10) is Up.
    if (std::fabs(swipe.x) > std::fabs(swipe.y)) return swipe.x > 0 ? SwipeType::Right : SwipeType::Left;
    return swipe.y > 0 ? SwipeType::Up : SwipeType::Down;
}

// The distance limit is a twentieth of the screen height, 54 pixels at 1080.
bool TouchInputMethod::DoubleTapCheck(Vector2 position) const {
    return (DoubleTapStartPosition - position).Magnitude() < ScreenHeight() / 20.0f &&
           Time::GameTime() < DoubleTapTimeLimit;
}

// A tap begun at 10.0 opens a window to 10.3, its lift sets DoubleTapStarted, and a second lift at
// 10.25 near the first start returns true.
bool TouchInputMethod::GetDoubleTap() {
    bool result = false;
    const int count = Input::TouchCount();
    if (count == 1) {
        const Touch t = Input::GetTouch(0);
        if (t.Phase == TouchPhase::Began && DoubleTapTimeLimit < 0) {
            DoubleTapTimeLimit = Time::GameTime() + DoubleTapInterval;
            DoubleTapStartPosition = t.Position;
        } else if (t.Phase == TouchPhase::Ended) {
            if (DoubleTapStarted) {
                result = DoubleTapCheck(t.Position);
                DoubleTapStarted = false;
                DoubleTapTimeLimit = -1.0f;
            } else {
                DoubleTapStarted = true;
            }
        }
    }
    // Expiry waits until no finger is down, so a second tap lifted late is refused by the check
    // above instead of becoming a new first tap.
    if (DoubleTapTimeLimit >= 0 && Time::GameTime() >= DoubleTapTimeLimit && count == 0) {
        DoubleTapStarted = false;
        DoubleTapTimeLimit = -1.0f;
    }
    return result;
}

} // namespace Quendra
