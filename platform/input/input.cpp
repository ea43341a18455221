/*
 * Turns a queue of device events into per-frame input state that the rest of the game polls.
 * Enqueue only stores an event; BeginFrame clears the last frame's edges and deltas, then applies
 * the queue in order, so answers stay the same until the next BeginFrame. Each press is also kept
 * aside for BeginFixedStep, which runs at its own rate. All of this lives in one State owned by
 * the current engine, while the hooks that drive it are tracked in a separate static. Named
 * buttons and axes are worked out on request from the same key, pad and mouse state.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/console.h"
#include "platform/engine/engine.h"

namespace Quendra {
namespace {

// Held state and the frame's and fixed step's edges for N buttons of one device.
template <size_t N>
struct ButtonSet {
    // `held` is the current state; `down` and `up` are edges that last until the next BeginFrame.
    // A press also sets `pendingFixed`, which waits through any number of frames until a fixed
    // step moves it into `fixed`.
    std::bitset<N> held, down, up, pendingFixed, fixed;
    void Press(size_t i) {
        // A second down while held makes no new edge. An index of N or more is dropped, which also
        // covers a negative value cast to size_t.
        if (i >= N || held[i]) return;
        held[i] = down[i] = pendingFixed[i] = true;
    }
    void Release(size_t i) {
        // `down` and `pendingFixed` are left set, so a tap pressed and released within one frame
        // still reads as both Down and Up and still reaches the next fixed step.
        if (i >= N || !held[i]) return;
        held[i] = false;
        up[i] = true;
    }
    void BeginFrame() { down.reset(), up.reset(); }
    // Replaces the previous step's set: when two steps run in one frame, the first sees the press
    // and the second does not.
    void BeginFixedStep() { fixed = pendingFixed, pendingFixed.reset(); }
    bool Held(size_t i) const { return i < N && held[i]; }
    bool Down(size_t i) const { return i < N && down[i]; }
    bool Up(size_t i) const { return i < N && up[i]; }
    bool Fixed(size_t i) const { return i < N && fixed[i]; }
    void ReleaseAll() {
        for (size_t i = 0; i < N; ++i) Release(i);
    }
};

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
constexpr size_t kPadButtons = static_cast<size_t>(GamepadButton::Count);
constexpr size_t kPadAxes = static_cast<size_t>(GamepadAxis::Count);
constexpr float kDeadZone = 0.1f;

struct State {
    std::vector<InputEvent> queue;
    // Touch ends held back because their touch began in the same frame; BeginFrame applies them
    // ahead of the newer queue.
    std::vector<InputEvent> deferred;
    ButtonSet<kKeys> keys;
    std::vector<KeyCode> keysPressed;
    std::string typed;
    bool typesText = false;
    ButtonSet<3> mouse;
    ButtonSet<kPadButtons> pad;
    // Index 0: the primary pointer went down.
    ButtonSet<1> primary;
    float axes[kPadAxes] = {};
    int gamepads = 0;
    Vector2 mousePosition, mouseDelta, scroll;
    bool mousePresent = false;
    std::vector<Touch> touches;
    float pinch = 0;
    bool mouseSimulatesTouch = true;
    // Set while the left mouse button is acting as finger -1, so that moves and the release are
    // passed on to that touch even if the simulation is switched off in between.
    bool simulatedTouch = false;
    int width = 1280, height = 720;
    std::set<std::string, std::less<>> warned;
};

// Input belongs to the current engine, so every engine (each test's) starts with none held.
State& S() { return Engine::Current().State<State>(); }

struct NamedButton {
    std::string_view name;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> buttons;
};

const std::vector<NamedButton>& NamedButtons() {
    using K = KeyCode;
    using B = GamepadButton;
    static const std::vector<NamedButton> table = {
        {"Submit", {K::Return, K::KeypadEnter}, {B::South}},
        {"Cancel", {K::Escape, K::AppBack}, {B::East}},
        {"Option", {K::O}, {B::West}},
        {"Info", {K::I}, {B::North}},
        {"L1", {K::Q}, {B::LeftShoulder}},
        {"R1", {K::E}, {B::RightShoulder}},
        {"L3", {}, {B::LeftStick}},
        {"R3", {}, {B::RightStick}},
        {"Menu", {K::M}, {B::Start}},
        {"Back", {K::AppBack}, {B::Back}},
        {"DPadUp", {}, {B::DPadUp}},
        {"DPadDown", {}, {B::DPadDown}},
        {"DPadLeft", {}, {B::DPadLeft}},
        {"DPadRight", {}, {B::DPadRight}},
    };
    return table;
}

// Returns null for an unknown name and warns the first time that name is asked for. The names
// already warned about are part of State, so Reset makes them warn again.
const NamedButton* FindButton(std::string_view name) {
    for (const NamedButton& b : NamedButtons())
        if (b.name == name) return &b;
    State& s = S();
    if (s.warned.insert(std::string(name)).second) Console::Warning("Input: unknown button name: " + std::string(name));
    return nullptr;
}

// True as soon as one key or pad button bound to the name passes its test. Edges are therefore per
// binding: with Return held, pressing KeypadEnter makes "Submit" read as Down again.
template <class KeyTest, class PadTest>
bool AnyOf(std::string_view name, KeyTest keyTest, PadTest padTest) {
    const NamedButton* b = FindButton(name);
    if (!b) return false;
    for (KeyCode k : b->keys)
        if (keyTest(static_cast<size_t>(k))) return true;
    for (GamepadButton g : b->buttons)
        if (padTest(static_cast<size_t>(g))) return true;
    return false;
}

Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.FingerId == id) return &t;
    return nullptr;
}

// Advances one finger's entry in `touches`. A tap whose down and up arrive together shows as Began
// in the first frame and Ended in the second, and is gone in the third. Moves and ends for an
// unknown finger are ignored.
void ApplyTouch(const InputEvent& e) {
    State& s = S();
    Touch* t = FindTouch(e.Index);
    switch (e.Type) {
    case InputEvent::Kind::TouchDown:
        if (t) break;
        s.touches.push_back({e.Index, e.Position, {}, TouchPhase::Began, 1});
        // Only a finger that lands on an empty list presses the primary pointer; later fingers
        // leave it alone.
        if (s.touches.size() == 1) s.primary.Press(0);
        break;
    case InputEvent::Kind::TouchMove:
        if (!t) break;
        // Several moves in one frame add up: from x = 10 to 13 and then to 18 gives a delta of 8.
        t->DeltaPosition += e.Position - t->Position;
        t->Position = e.Position;
        // Began must survive a move in the same frame, or callers would miss the start of the
        // touch.
        if (t->Phase != TouchPhase::Began) t->Phase = TouchPhase::Moved;
        break;
    default: // TouchUp, TouchCancel
        // A finished touch stays listed until the next BeginFrame, so a second end for it must not
        // change its phase again.
        if (!t || t->Phase == TouchPhase::Ended || t->Phase == TouchPhase::Canceled) break;
        // A touch that began this frame is reported as Began first and ends next frame.
        if (t->Phase == TouchPhase::Began) {
            s.deferred.push_back(e);
            break;
        }
        t->DeltaPosition += e.Position - t->Position;
        t->Position = e.Position;
        t->Phase = e.Type == InputEvent::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        // The primary pointer follows the front touch. If the first finger lifts while a second
        // stays down, the pointer is released; the second then moves to the front, and its own end
        // finds nothing held.
        if (&s.touches.front() == t) s.primary.Release(0);
        break;
    }
}

void Apply(const InputEvent& e) {
    State& s = S();
    using Kind = InputEvent::Kind;
    // Replays a mouse event as finger -1 at the last known mouse position, since button events do
    // not need to carry one. `mousePosition` must be updated before this is called, as MouseMove
    // does.
    const auto simulated = [&](Kind kind) {
        InputEvent t = e;
        t.Type = kind;
        t.Index = -1;
        t.Position = s.mousePosition;
        ApplyTouch(t);
    };
    switch (e.Type) {
    case Kind::KeyDown:
        // Checked before Press, which would mark the key as held. Press, release, press in one
        // frame lists the key twice here, though its `down` bit is set once.
        if (!s.keys.Held(static_cast<size_t>(e.Key))) s.keysPressed.push_back(e.Key);
        s.keys.Press(static_cast<size_t>(e.Key));
        break;
    case Kind::KeyUp: s.keys.Release(static_cast<size_t>(e.Key)); break;
    case Kind::MouseMove:
        s.mouseDelta += e.Position - s.mousePosition;
        s.mousePosition = e.Position;
        s.mousePresent = true;
        if (s.simulatedTouch) simulated(Kind::TouchMove);
        break;
    case Kind::MouseButtonDown:
        if (e.Index < 0 || e.Index > 2) break;
        s.mouse.Press(static_cast<size_t>(e.Index));
        // With simulation on, the left button reaches the primary pointer only through the touch
        // made here, and not at all while a real finger is listed. With it off, the button drives
        // the pointer directly.
        if (e.Index == 0 && s.mouseSimulatesTouch && s.touches.empty()) {
            s.simulatedTouch = true;
            simulated(Kind::TouchDown);
        } else if (e.Index == 0 && !s.mouseSimulatesTouch) {
            s.primary.Press(0);
        }
        break;
    case Kind::MouseButtonUp:
        if (e.Index < 0 || e.Index > 2) break;
        s.mouse.Release(static_cast<size_t>(e.Index));
        if (e.Index == 0 && s.simulatedTouch) {
            s.simulatedTouch = false;
            simulated(Kind::TouchUp);
        } else if (e.Index == 0 && !s.mouseSimulatesTouch) {
            s.primary.Release(0);
        }
        break;
    case Kind::MouseWheel: s.scroll += e.Delta; break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel: ApplyTouch(e); break;
    case Kind::GamepadButtonDown: s.pad.Press(static_cast<size_t>(e.Button)); break;
    case Kind::GamepadButtonUp: s.pad.Release(static_cast<size_t>(e.Button)); break;
    case Kind::GamepadAxisMove:
        if (static_cast<size_t>(e.Axis) < kPadAxes)
            s.axes[static_cast<size_t>(e.Axis)] = std::clamp(e.Value, -1.0f, 1.0f);
        break;
    case Kind::TextTyped:
        s.typed += e.Text;
        s.typesText = true;
        break;
    case Kind::GamepadConnected: ++s.gamepads; break;
    case Kind::GamepadDisconnected:
        s.gamepads = std::max(s.gamepads - 1, 0);
        // All pads share one button set and one set of axes, so they are cleared only when the
        // last pad goes. Otherwise a button held at that moment would stay held; ReleaseAll also
        // gives it an Up edge.
        if (s.gamepads == 0) {
            s.pad.ReleaseAll();
            std::fill(std::begin(s.axes), std::end(s.axes), 0.0f);
        }
        break;
    }
}

// Values from 0.1 up pass through unscaled, so 0.09 gives 0 and 0.25 stays 0.25.
float DeadZone(float v) { return std::fabs(v) < kDeadZone ? 0.0f : v; }

// Opposite directions cancel to 0, and holding both keys of one direction still counts as 1.
float KeyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) {
    float v = 0;
    if (Input::GetKey(negative) || Input::GetKey(negative2)) v -= 1;
    if (Input::GetKey(positive) || Input::GetKey(positive2)) v += 1;
    return v;
}

// Stick and keys are added and then clamped: stick -0.5 with D held gives 0.5, and stick 0.6 with
// D gives 1. `raw` skips the dead zone for the pad part; the mouse axes have none and are not
// clamped.
float Axis(std::string_view name, bool raw) {
    State& s = S();
    auto pad = [&](GamepadAxis a) {
        const float v = s.axes[static_cast<size_t>(a)];
        return raw ? v : DeadZone(v);
    };
    auto combine = [](float a, float b) { return std::clamp(a + b, -1.0f, 1.0f); };
    if (name == "Horizontal")
        return combine(pad(GamepadAxis::LeftX),
                       KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
    if (name == "Vertical")
        return combine(pad(GamepadAxis::LeftY), KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
    if (name == "HorizontalForMacro") return pad(GamepadAxis::RightX);
    if (name == "VerticalForMacro") return pad(GamepadAxis::RightY);
    // The triggers oppose each other and the wheel is added on top: right trigger 0.5 with one
    // wheel step gives 1.5, clamped to 1.
    if (name == "Zoom") return combine(pad(GamepadAxis::RightTrigger) - pad(GamepadAxis::LeftTrigger), s.scroll.y);
    if (name == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (name == "Mouse Y") return s.mouseDelta.y * 0.1f;
    if (name == "Mouse ScrollWheel") return s.scroll.y * 0.1f;
    if (s.warned.insert(std::string(name)).second) Console::Warning("Input: unknown axis name: " + std::string(name));
    return 0.0f;
}

} // namespace

namespace {
// The engine pointer is kept with its serial because both are needed to ask whether that engine
// still exists before the pointer is used. The tokens identify the two hooks for removal.
struct Attachment {
    Engine* engine = nullptr;
    std::uint64_t serial = 0;
    EventToken frame = 0, fixed = 0;
};
Attachment& Attached() {
    static Attachment a;
    return a;
}
} // namespace

void Input::AttachTo(Engine& engine) {
    // Old hooks go first. Two sets on one engine would run BeginFrame twice a frame, and the
    // second run would wipe the edges found by the first.
    Detach();
    Attachment& a = Attached();
    a.engine = &engine;
    a.serial = engine.Serial();
    // The hooks work on the state of Engine::Current(), not on a captured `engine`.
    a.frame = engine.FrameStartHook.AddStatic([] { BeginFrame(); });
    a.fixed = engine.FixedStepStartHook.AddStatic([] { BeginFixedStep(); });
}

void Input::Detach() {
    Attachment& a = Attached();
    // An engine already gone took its hooks with it.
    if (Engine::IsAlive(a.engine, a.serial)) {
        a.engine->FrameStartHook.Remove(a.frame);
        a.engine->FixedStepStartHook.Remove(a.fixed);
    }
    a = Attachment();
}

void Input::Enqueue(const InputEvent& event) { S().queue.push_back(event); }

// Order matters: edges and deltas are cleared and touches aged before any event is applied, so
// what is left afterwards describes this frame alone. Held buttons, axes and the mouse position
// carry over.
void Input::BeginFrame() {
    State& s = S();
    s.keys.BeginFrame();
    s.keysPressed.clear();
    s.typed.clear();
    s.mouse.BeginFrame();
    s.pad.BeginFrame();
    s.primary.BeginFrame();
    s.mouseDelta = {};
    s.scroll = {};
    s.pinch = 0;
    // Touches that ended last frame have been visible for a whole frame and can go. The rest
    // become Stationary, which also lets a held-back end take effect below, as the touch is no
    // longer Began.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {};
    }
    // Deferred ends are older than the queue, so they come first. They are moved to a local list
    // because Apply may add to `deferred` again while the loop runs.
    std::vector<InputEvent> events;
    events.swap(s.deferred);
    events.insert(events.end(), s.queue.begin(), s.queue.end());
    s.queue.clear();
    for (const InputEvent& e : events) Apply(e);
    if (s.touches.size() >= 2) {
        // The earlier distance is rebuilt from each touch's delta. Fingers at x = 100 and 200 that
        // move to 90 and 220 were 100 apart and are now 130 apart, a pinch of 30.
        const Touch& a = s.touches[0];
        const Touch& b = s.touches[1];
        const float now = Vector2::Distance(a.Position, b.Position);
        const float before = Vector2::Distance(a.Position - a.DeltaPosition, b.Position - b.DeltaPosition);
        s.pinch = now - before;
    }
}

void Input::BeginFixedStep() {
    State& s = S();
    s.keys.BeginFixedStep();
    s.mouse.BeginFixedStep();
    s.pad.BeginFixedStep();
    s.primary.BeginFixedStep();
}

// Everything but the screen size returns to its defaults: mouse simulation is on again, TypesText
// is false, and held buttons vanish without an Up edge. The engine hooks stay attached.
void Input::Reset() {
    State& s = S();
    const int w = s.width, h = s.height;
    s = State();
    s.width = w, s.height = h;
}

void Input::SetScreenSize(int width, int height) {
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
}

bool Input::GetKey(KeyCode k) { return S().keys.Held(static_cast<size_t>(k)); }
bool Input::GetKeyDown(KeyCode k) { return S().keys.Down(static_cast<size_t>(k)); }

const std::vector<KeyCode>& Input::KeysPressedThisFrame() { return S().keysPressed; }
const std::string& Input::TextTypedThisFrame() { return S().typed; }
bool Input::TypesText() { return S().typesText; }
bool Input::GetKeyUp(KeyCode k) { return S().keys.Up(static_cast<size_t>(k)); }
bool Input::GetKeyDownThisFixedStep(KeyCode k) { return S().keys.Fixed(static_cast<size_t>(k)); }
// Mouse and pad buttons count as well as keys; a real touch does not.
bool Input::AnyKeyDown() { return S().keys.down.any() || S().mouse.down.any() || S().pad.down.any(); }

bool Input::GetMouseButton(int b) { return b >= 0 && S().mouse.Held(static_cast<size_t>(b)); }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && S().mouse.Down(static_cast<size_t>(b)); }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && S().mouse.Up(static_cast<size_t>(b)); }
bool Input::GetMouseButtonDownThisFixedStep(int b) { return b >= 0 && S().mouse.Fixed(static_cast<size_t>(b)); }
Vector2 Input::MousePosition() { return S().mousePosition; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::MousePresent() { return S().mousePresent; }

// Includes touches that ended or were cancelled this frame, as they stay listed until the next
// BeginFrame.
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// A reference to the live list, which the next BeginFrame changes; copy it to keep touches across
// frames.
const std::vector<Touch>& Input::Touches() { return S().touches; }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Console::Warning("Input: touch index out of range: " + std::to_string(index));
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}
float Input::PinchDelta() { return S().pinch; }
void Input::SetMouseSimulatesTouch(bool on) { S().mouseSimulatesTouch = on; }

bool Input::PrimaryPointerHeld() { return S().primary.Held(0); }
bool Input::PrimaryPointerDown() { return S().primary.Down(0); }
bool Input::PrimaryPointerUp() { return S().primary.Up(0); }
bool Input::PrimaryPointerDownThisFixedStep() { return S().primary.Fixed(0); }
// On the frame a touch ends it is still listed, so the position read along with PrimaryPointerUp
// is where the finger lifted.
Vector2 Input::PrimaryPointerPosition() { return S().touches.empty() ? S().mousePosition : S().touches[0].Position; }

bool Input::GetGamepadButton(GamepadButton b) { return S().pad.Held(static_cast<size_t>(b)); }
bool Input::GetGamepadButtonDown(GamepadButton b) { return S().pad.Down(static_cast<size_t>(b)); }
float Input::GetGamepadAxis(GamepadAxis a) {
    return static_cast<size_t>(a) < kPadAxes ? S().axes[static_cast<size_t>(a)] : 0.0f;
}
bool Input::GamepadConnected() { return S().gamepads > 0; }

bool Input::GetButton(std::string_view n) {
    return AnyOf(
        n, [](size_t k) { return S().keys.Held(k); }, [](size_t b) { return S().pad.Held(b); });
}
bool Input::GetButtonDown(std::string_view n) {
    return AnyOf(
        n, [](size_t k) { return S().keys.Down(k); }, [](size_t b) { return S().pad.Down(b); });
}
bool Input::GetButtonUp(std::string_view n) {
    return AnyOf(
        n, [](size_t k) { return S().keys.Up(k); }, [](size_t b) { return S().pad.Up(b); });
}
bool Input::GetButtonDownThisFixedStep(std::string_view n) {
    return AnyOf(
        n, [](size_t k) { return S().keys.Fixed(k); }, [](size_t b) { return S().pad.Fixed(b); });
}
float Input::GetAxis(std::string_view name) { return Axis(name, false); }
float Input::GetAxisRaw(std::string_view name) { return Axis(name, true); }

} // namespace Quendra
