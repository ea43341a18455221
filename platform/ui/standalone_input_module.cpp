/*
 * Polls the input devices and packs one frame of pointer, navigation, editing and text input into
 * a UIInputState. Fields that no device touches keep the defaults of that struct. Text comes from
 * the system where it types text, otherwise Typed turns the pressed keys into characters one by
 * one.
 */
#include "platform/ui/standalone_input_module.h"

#include "platform/input/input.h"

namespace Quendra::UI {
namespace {

// The character a key types, or 0.
char Typed(KeyCode key, bool shift) {
    const int k = static_cast<int>(key);
    // Relies on consecutive key codes: C lies 2 above A, so it gives 'a' + 2 = 'c', or 'C' with
    // shift.
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
        return static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)));
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
    if (k >= static_cast<int>(KeyCode::Keypad0) && k <= static_cast<int>(KeyCode::Keypad9))
        return static_cast<char>('0' + (k - static_cast<int>(KeyCode::Keypad0)));
    switch (key) {
    case KeyCode::Space: return ' ';
    case KeyCode::Comma: return ',';
    case KeyCode::Period: return '.';
    case KeyCode::Minus: return shift ? '_' : '-';
    case KeyCode::Equals: return shift ? '+' : '=';
    case KeyCode::Slash: return shift ? '?' : '/';
    // Zero means no character; GatherInput tests for it, so keys such as the arrows add nothing to
    // the typed text.
    default: return 0;
    }
}

} // namespace

UIInputState StandaloneInputModule::GatherInput() {
    UIInputState s;
    // Counting a release as presence keeps the pointer present in the frame it goes up, even if no
    // touch is counted any more and there is no mouse.
    s.pointerPresent = Input::TouchCount() > 0 || Input::MousePresent() || Input::PrimaryPointerUp();
    s.pointerPosition = Input::PrimaryPointerPosition();
    s.pointerPressed = Input::PrimaryPointerDown();
    s.pointerReleased = Input::PrimaryPointerUp();
    s.scrollDelta = Input::MouseScrollDelta();
    // Later tests overwrite earlier ones: left and right pressed in the same frame leave x at 1,
    // up and down leave y at -1.
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetButtonDown("DPadLeft")) s.move.x = -1;
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetButtonDown("DPadRight")) s.move.x = 1;
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetButtonDown("DPadUp")) s.move.y = 1;
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown("DPadDown")) s.move.y = -1;
    s.submit =
        Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetButtonDown("Submit");
    s.cancel = Input::GetKeyDown(KeyCode::Escape) || Input::GetButtonDown("Cancel");
    s.backspace = Input::GetKeyDown(KeyCode::Backspace);
    s.deleteForward = Input::GetKeyDown(KeyCode::Delete);
    // The same press has also set move.x above, so one arrow key reports both a navigation step
    // and a caret step.
    s.caretLeft = Input::GetKeyDown(KeyCode::LeftArrow);
    s.caretRight = Input::GetKeyDown(KeyCode::RightArrow);
    s.home = Input::GetKeyDown(KeyCode::Home);
    s.end = Input::GetKeyDown(KeyCode::End);
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // The system's text follows the keyboard's layout and input method (accents, Thai, Korean, capitals);
    // only a device that never types text has its keys stand for it, in the order pressed.
    if (Input::TypesText()) s.typed = Input::TextTypedThisFrame();
    else
        for (const KeyCode key : Input::KeysPressedThisFrame())
            if (const char c = Typed(key, shift)) s.typed.push_back(c);
    return s;
}

} // namespace Quendra::UI
