#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/input/cursor.h"
#include "table/hot_key.h"
#include "table/swipe_type.h"
#include "table/touch_phase_flag.h"

namespace Quendra {

class InputMethod;
class Sprite;
class Texture;

// The one door to the player's controls. Each query goes to the current input method, masked by two
// switches: input as a whole (buttons, sticks, triggers) and gameplay input (pointer, zoom, power, camera
// keys, double tap; it needs both). A closed gate answers false, 0 or the zero vector without asking the
// method; swipes are never gated. State lives for the whole run and starts with a touch method and both
// switches on. Main thread only.
class CrossPlatformInput {
public:
    // The scale the virtual cursor applies to the pointer axis.
    static constexpr float AXIS_SCALE_FACTOR = 0.4f;

    // The method answering every query.
    static InputMethod& CurrentInputMethod();
    // Makes `method` current; a null method is refused (logged).
    static void SetCurrentInputModule(std::shared_ptr<InputMethod> method);

    // Input as a whole is on.
    static bool IsInputEnabled();
    // Both switches are on.
    static bool IsGameplayInputEnabled();
    // Both switches on.
    static void EnableInput();
    // Both switches off.
    static void DisableInput();
    // Sets gameplay input; true also switches input as a whole on, false leaves it as it is.
    static void SetGameplayInput(bool enabled);

    // Buttons, sticks and triggers (gate: input).
    static bool GetSubmitButtonDown();
    static bool GetBackButtonDown();
    static bool GetOptionButtonDown();
    static bool GetInfoButtonDown();
    static bool GetLeftShoulderButtonDown();
    static bool GetRightShoulderButtonDown();
    static bool GetRightThumbstickButtonDown();
    static bool GetLeftThumbstickButtonDown();
    static float GetLeftTriggerDown();
    static float GetRightTriggerDown();
    static Vector3 GetLeftThumbStick();
    static Vector3 GetRightThumbStick();
    static bool GetDPadRightButtonDown();
    static bool GetDPadLeftButtonDown();
    static bool GetDPadUpButtonDown();
    static bool GetDPadDownButtonDown();
    static bool GetMenuButtonDown();
    static bool GetOtherButtonDown();
    // The right stick is pushed fully left (x <= -0.98), held or not newly.
    static bool GetRightThumbstickMovedLeft();
    // The right stick is pushed fully right (x >= 0.98).
    static bool GetRightThumbstickMovedRight();

    // Pointer, zoom, power and camera controls (gate: gameplay input).
    static float GetZoomAxisValue();
    static bool GetPrimaryHitInputDown();
    // Held; a touch in one of `excludedPhases` does not count.
    static bool GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases = std::nullopt);
    static bool GetPrimaryHitInputUp();
    static Vector3 GetPrimaryInputPosition();
    static Vector3 GetAxis();
    static float GetPowerAxis();
    static bool GetPowerInput();
    static bool GetPowerInputDown();
    static bool GetPowerInputUp();
    static bool GetPreciseAimInput();
    static bool GetSpinModeInput();
    static bool GetSpinInput();
    static bool GetCameraChangeInputDown();
    static bool GetQuickCameraInput();
    static bool GetDoubleTap();
    static bool GetMouseButton(int button);
    // A swipe finished this frame (never gated).
    static SwipeType GetSwipeDirection();

    // Replaces the button-hint pictures; each sprite is named exactly after a HotKey member, a later one
    // of the same name wins. Unnamed or unknown sprites are skipped (logged).
    static void UpdateHotkeySprites(const std::vector<std::shared_ptr<Sprite>>& sprites);
    // The hint picture of `key`, or nullptr.
    static std::shared_ptr<Sprite> GetButtonSprite(HotKey key);

    // Sets the cursor lock mode when it differs from the current one.
    static void SetCursorLockState(CursorLockMode mode);
    // The cursor picture and its hot spot (pixels from the top-left); a null texture restores the arrow.
    static void SetCursor(const std::shared_ptr<Texture>& texture, Vector2 hotSpot);
};

} // namespace Quendra
