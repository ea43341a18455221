#pragma once
#include <optional>

#include "platform/core/vector3.h"
#include "table/swipe_type.h"
#include "table/touch_phase_flag.h"

namespace Quendra {

// One way of reading the player's controls. The base answers every query with false, 0, the zero vector
// or None; a subclass overrides what its devices support. Main thread only.
class InputMethod {
public:
    virtual ~InputMethod() = default;

    // Submit pressed this frame.
    virtual bool GetSubmitButtonDown() { return false; }
    // Back pressed this frame.
    virtual bool GetBackButtonDown() { return false; }
    // Option button pressed this frame.
    virtual bool GetOptionButtonDown() { return false; }
    // Info button pressed this frame.
    virtual bool GetInfoButtonDown() { return false; }
    // Left shoulder pressed this frame.
    virtual bool GetLeftShoulderButtonDown() { return false; }
    // Right shoulder pressed this frame.
    virtual bool GetRightShoulderButtonDown() { return false; }
    // Right stick pressed in this frame.
    virtual bool GetRightThumbstickButtonDown() { return false; }
    // Left stick pressed in this frame.
    virtual bool GetLeftThumbstickButtonDown() { return false; }
    // Left trigger, 0..1.
    virtual float GetLeftTriggerDown() { return 0.0f; }
    // Right trigger, 0..1.
    virtual float GetRightTriggerDown() { return 0.0f; }
    // Left stick deflection.
    virtual Vector3 GetLeftThumbStick() { return {}; }
    // Right stick deflection.
    virtual Vector3 GetRightThumbStick() { return {}; }
    // D-pad right pressed this frame.
    virtual bool GetDPadRightButtonDown() { return false; }
    // D-pad left pressed this frame.
    virtual bool GetDPadLeftButtonDown() { return false; }
    // D-pad up pressed this frame.
    virtual bool GetDPadUpButtonDown() { return false; }
    // D-pad down pressed this frame.
    virtual bool GetDPadDownButtonDown() { return false; }
    // Menu button pressed this frame.
    virtual bool GetMenuButtonDown() { return false; }
    // The remaining controller button pressed this frame.
    virtual bool GetOtherButtonDown() { return false; }
    // Zoom step of this frame; positive zooms in.
    virtual float GetZoomAxisValue() { return 0.0f; }
    // The primary pointer went down this frame.
    virtual bool GetPrimaryHitInputDown() { return false; }
    // The primary pointer is held; a touch in one of `excludedPhases` does not count.
    virtual bool GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases = std::nullopt) {
        (void)excludedPhases;
        return false;
    }
    // The primary pointer was released this frame.
    virtual bool GetPrimaryHitInputUp() { return false; }
    // The primary pointer's position in screen pixels (z 0).
    virtual Vector3 GetPrimaryInputPosition() { return {}; }
    // The pointer's movement this frame.
    virtual Vector3 GetAxis() { return {}; }
    // Analogue power.
    virtual float GetPowerAxis() { return 0.0f; }
    // The power key is held.
    virtual bool GetPowerInput() { return false; }
    // The power key went down this frame.
    virtual bool GetPowerInputDown() { return false; }
    // The power key was released this frame.
    virtual bool GetPowerInputUp() { return false; }
    // The precise-aim modifier is held.
    virtual bool GetPreciseAimInput() { return false; }
    // Spin mode is on.
    virtual bool GetSpinModeInput() { return false; }
    // The spin input is held.
    virtual bool GetSpinInput() { return false; }
    // Next camera asked for this frame.
    virtual bool GetCameraChangeInputDown() { return false; }
    // The quick top camera is held.
    virtual bool GetQuickCameraInput() { return false; }
    // A swipe that finished this frame, else None.
    virtual SwipeType GetSwipeDirection() { return SwipeType::None; }
    // A double tap completed this frame.
    virtual bool GetDoubleTap() { return false; }
    // Mouse button `button` (0 left, 1 right, 2 middle) is held.
    virtual bool GetMouseButton(int button) {
        (void)button;
        return false;
    }
};

} // namespace Quendra
