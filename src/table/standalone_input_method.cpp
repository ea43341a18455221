/*
 * Answers control queries straight from Input at the moment of the call. PointerInsideScreen gates
 * the primary press, the axis movement and GetMouseButton. Keys, named buttons, the scroll wheel,
 * the spin button and the pointer position are reported wherever the mouse is.
 */
#include "table/standalone_input_method.h"

#include "platform/input/input.h"
#include "platform/render/render_scene.h"

namespace Quendra {

bool StandaloneInputMethod::PointerInsideScreen() {
    const Vector2 p = Input::MousePosition();
    // Both edges count as inside: on a screen 1920 wide, x = 0 and x = 1920 pass, and 1921 does
    // not.
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(RenderScene::ScreenWidth()) &&
           p.y <= static_cast<float>(RenderScene::ScreenHeight());
}

bool StandaloneInputMethod::GetSubmitButtonDown() { return Input::GetButtonDown("Submit"); }
bool StandaloneInputMethod::GetBackButtonDown() { return Input::GetButtonDown("Cancel"); }
bool StandaloneInputMethod::GetOptionButtonDown() { return Input::GetButtonDown("Option"); }
bool StandaloneInputMethod::GetInfoButtonDown() { return Input::GetButtonDown("Info"); }
bool StandaloneInputMethod::GetLeftShoulderButtonDown() { return Input::GetButtonDown("L1"); }
bool StandaloneInputMethod::GetRightShoulderButtonDown() { return Input::GetButtonDown("R1"); }
bool StandaloneInputMethod::GetMenuButtonDown() { return Input::GetButtonDown("Menu"); }
float StandaloneInputMethod::GetZoomAxisValue() { return Input::GetAxis("Mouse ScrollWheel"); }

bool StandaloneInputMethod::GetPrimaryHitInputDown() { return Input::GetMouseButtonDown(0) && PointerInsideScreen(); }

bool StandaloneInputMethod::GetPrimaryHitInput(std::optional<TouchPhaseFlag>) {
    return Input::GetMouseButton(0) && PointerInsideScreen();
}

// Leaving the screen counts as a release, so a drag carried over the edge ends. The result stays
// true on every call while the mouse is outside, pressed or not, so callers must not take it for a
// single event per press.
bool StandaloneInputMethod::GetPrimaryHitInputUp() { return Input::GetMouseButtonUp(0) || !PointerInsideScreen(); }

Vector3 StandaloneInputMethod::GetPrimaryInputPosition() {
    const Vector2 p = Input::MousePosition();
    return {p.x, p.y, 0.0f};
}

Vector3 StandaloneInputMethod::GetAxis() {
    if (!PointerInsideScreen()) return {};
    return {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), 0.0f};
}

bool StandaloneInputMethod::GetPowerInput() { return Input::GetKey(KeyCode::Space); }
bool StandaloneInputMethod::GetPowerInputDown() { return Input::GetKeyDown(KeyCode::Space); }
bool StandaloneInputMethod::GetPowerInputUp() { return Input::GetKeyUp(KeyCode::Space); }
bool StandaloneInputMethod::GetPreciseAimInput() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}
// The right button, read without the screen test, so spin goes on when the mouse strays outside;
// GetMouseButton(1) below would turn false there.
bool StandaloneInputMethod::GetSpinInput() { return Input::GetMouseButton(1); }
bool StandaloneInputMethod::GetCameraChangeInputDown() { return Input::GetKeyDown(KeyCode::Tab); }
bool StandaloneInputMethod::GetQuickCameraInput() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}
bool StandaloneInputMethod::GetMouseButton(int button) {
    return Input::GetMouseButton(button) && PointerInsideScreen();
}

} // namespace Quendra
