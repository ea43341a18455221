#pragma once
#include <optional>

#include "platform/core/vector2.h"
#include "table/input_method.h"

namespace Quendra {

// The touch-screen controls: back key, touch 0 as the pointer, two-finger pinch zoom, swipes and double
// taps. Swipe and double-tap state belong to the object; the pinch state is shared by all objects and only
// overwritten when a finger begins. GetZoomAxisValue and GetDoubleTap advance state: call them once a frame.
class TouchInputMethod : public InputMethod {
public:
    // How far (viewport fraction) a finger must travel from its start before the move counts as a swipe.
    static constexpr float TOUCH_SWIPE_MAGNITUDE_ONTO_SCREEN = 0.05f;
    // Fraction of the screen width a pinch must exceed, from its base, before it zooms.
    static constexpr float ZoomThreshold = 0.05f;

    bool GetBackButtonDown() override;
    float GetZoomAxisValue() override;
    bool GetPrimaryHitInputDown() override;
    bool GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases = std::nullopt) override;
    bool GetPrimaryHitInputUp() override;
    Vector3 GetPrimaryInputPosition() override;
    SwipeType GetSwipeDirection() override;
    bool GetDoubleTap() override;

    // Seconds from the first tap's start by which the second tap must end.
    float DoubleTapInterval = 0.3f;
    // Game time at which the open tap window closes; -1 when none is open.
    float DoubleTapTimeLimit = -1.0f;
    // Where the first tap began, screen pixels.
    Vector2 DoubleTapStartPosition;
    // The first tap of the window has ended.
    bool DoubleTapStarted = false;

private:
    bool DoubleTapCheck(Vector2 position) const;

    Vector2 mSwipeStartTouchPosition;
    int mFingerId = -1;
    // A finger has begun and not yet produced a swipe; finger ids may be negative (the mouse acting as a
    // finger is -1), so the id alone cannot mark "no swipe in progress".
    bool mSwipeArmed = false;

    static inline std::optional<Vector2> touch0FirstPosition;
    static inline std::optional<Vector2> touch1FirstPosition;
    static inline std::optional<Vector2> touch0PreviousPosition;
    static inline std::optional<Vector2> touch1PreviousPosition;
    static inline float previousZoomAxis = 0.0f;
    static inline float firstZoomAxis = 0.0f;
};

} // namespace Quendra
