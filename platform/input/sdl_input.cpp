/*
 * Translates SDL events into InputEvents and queues them for Input's next frame. HandleEvent is
 * the single entry: it picks the fields for each event type, using the lookup helpers for keys,
 * pad buttons and axes, and turns SDL's top-down coordinates into bottom-up ones. It also opens
 * and closes game controllers as they come and go, and owns the open handles in `mControllers`
 * until removal or destruction.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/console.h"
#include "platform/input/input.h"

namespace Quendra {
namespace {

// Scancodes name key positions, so the result does not depend on the user's layout. The ranges are
// mapped by offset and rely on KeyCode listing those keys in the same unbroken order:
// SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1 and gives Alpha3.
KeyCode FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    // Zero is handled apart from the ranges because SDL places it after 9, while KeyCode places it
    // before 1.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_AC_BACK: return KeyCode::AppBack;
    // None tells HandleEvent to drop the key.
    default: return KeyCode::None;
    }
}

// `out` is written only when a match is found; buttons outside the table, such as paddles, return
// false and the event is dropped.
bool FromControllerButton(Uint8 b, GamepadButton& out) {
    static const std::pair<SDL_GameControllerButton, GamepadButton> table[] = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
        {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
    };
    for (const auto& [sdl, ours] : table)
        if (sdl == b) {
            out = ours;
            return true;
        }
    return false;
}

bool FromControllerAxis(Uint8 a, GamepadAxis& out) {
    // Rejects anything past the six known axes, since the cast below works purely by position.
    // Reordering GamepadAxis would break it.
    if (a >= SDL_CONTROLLER_AXIS_MAX) return false;
    // SDL's order matches ours: left x, left y, right x, right y, left trigger, right trigger.
    out = static_cast<GamepadAxis>(a);
    return true;
}

// Used to flip mouse rows: in a window 600 high, SDL's row 100 becomes 500 from the bottom.
int WindowHeight(Uint32 windowId) {
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    return h;
}

} // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    for (auto& [id, c] : mControllers) SDL_GameControllerClose(c);
}

// Returns true for each event type it deals with, even when the event is dropped, and false for
// types it leaves to the caller. Cases that break out of the switch queue `e` at the end; cases
// that return early queue nothing more.
bool SdlInput::HandleEvent(const SDL_Event& ev) {
    using Kind = InputEvent::Kind;
    InputEvent e;
    switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, as Input tracks held keys itself.
        if (ev.key.repeat) return true;
        e.Type = ev.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
        e.Key = FromScancode(ev.key.keysym.scancode);
        if (e.Key == KeyCode::None) return true;
        break;
    // Text comes separately from key presses, because one character may take several keys or an
    // input method.
    case SDL_TEXTINPUT:
        e.Type = Kind::TextTyped;
        e.Text = ev.text.text;
        break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. The finger events below already
        // cover them, so letting these through would count each touch twice.
        if (ev.motion.which == SDL_TOUCH_MOUSEID) return true;
        e.Type = Kind::MouseMove;
        // SDL counts rows from the top; we count from the bottom.
        e.Position = {static_cast<float>(ev.motion.x),
                      static_cast<float>(WindowHeight(ev.motion.windowID) - ev.motion.y)};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) return true;
        // The press happens where the button event says, even if no motion event came first.
        e.Type = Kind::MouseMove;
        e.Position = {static_cast<float>(ev.button.x),
                      static_cast<float>(WindowHeight(ev.button.windowID) - ev.button.y)};
        // The move is queued first, so that Input has the right position when it applies the
        // button. The same `e` is then reused for the button event.
        Input::Enqueue(e);
        e.Type = ev.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseButtonDown : Kind::MouseButtonUp;
        // SDL numbers left, middle and right as 1, 2 and 3; Input wants 0, 2 and 1. Any button
        // other than left or right becomes 2.
        e.Index = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        break;
    case SDL_MOUSEWHEEL:
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) return true;
        e.Type = Kind::MouseWheel;
        e.Delta = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
        // With flipped (natural) scrolling SDL reports the opposite sign; negating it gives the
        // same direction for both settings.
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) e.Delta = e.Delta * -1.0f;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        e.Type = ev.type == SDL_FINGERDOWN ? Kind::TouchDown
                 : ev.type == SDL_FINGERUP ? Kind::TouchUp
                                           : Kind::TouchMove;
        // Finger ids are 64-bit and arbitrary; keep them in int range and off -1 (the mouse's finger).
        e.Index = static_cast<int>(static_cast<uint64_t>(ev.tfinger.fingerId) & 0x3FFFFFFF);
        // Finger positions arrive as fractions of the window, so a size is needed to get pixels;
        // these values serve when the window cannot be found.
        int w = 1280, h = 720;
        if (SDL_Window* win = SDL_GetWindowFromID(ev.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
        // In a 1280 by 720 window, x = 0.5 and y = 0.25 from the top give (640, 540) from the
        // bottom. Clamping keeps a finger at the edge inside the window.
        e.Position = {std::clamp(ev.tfinger.x, 0.0f, 1.0f) * w, (1.0f - std::clamp(ev.tfinger.y, 0.0f, 1.0f)) * h};
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // Here `which` is a device index that may shift as devices change. The removal event
        // carries the instance id instead, so that id is the key of the map.
        SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
        if (!c) {
            Console::Warning(std::string("Input: cannot open game controller: ") + SDL_GetError());
            return true;
        }
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        // The controller is already open. SDL counts opens, so this close only undoes the one just
        // made, and no second GamepadConnected is sent to upset Input's count.
        if (mControllers.count(id)) {
            SDL_GameControllerClose(c);
            return true;
        }
        mControllers[id] = c;
        e.Type = Kind::GamepadConnected;
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = mControllers.find(ev.cdevice.which);
        // A controller that is not in the map was not announced as connected, so its removal must
        // not be announced either.
        if (it == mControllers.end()) return true;
        SDL_GameControllerClose(it->second);
        mControllers.erase(it);
        e.Type = Kind::GamepadDisconnected;
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (!FromControllerButton(ev.cbutton.button, e.Button)) return true;
        e.Type = ev.type == SDL_CONTROLLERBUTTONDOWN ? Kind::GamepadButtonDown : Kind::GamepadButtonUp;
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (!FromControllerAxis(ev.caxis.axis, e.Axis)) return true;
        e.Type = Kind::GamepadAxisMove;
        // SDL's range is lopsided: -32768 / 32767 falls just below -1 and is clamped to it, while
        // 32767 gives exactly 1.
        e.Value = std::clamp(ev.caxis.value / 32767.0f, -1.0f, 1.0f);
        // SDL's stick y grows downwards; ours grows upwards.
        if (e.Axis == GamepadAxis::LeftY || e.Axis == GamepadAxis::RightY) e.Value = -e.Value;
        break;
    default: return false;
    }
    Input::Enqueue(e);
    return true;
}

} // namespace Quendra
