/*
 * Holds the current input method, two switches and the map of hint sprites in one state shared by
 * the whole program. Nearly all queries pass through one template that checks a switch and then
 * forwards to the method; the swipe query goes straight to it. The setters keep two rules the
 * queries rely on: the method is never null, and gameplay input is never left on while input as a
 * whole is off. The cursor functions at the end use none of this state.
 */
#include "table/cross_platform_input.h"

#include <array>
#include <string_view>

#include "frame/log/logger.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "table/touch_input_method.h"

namespace Quendra {

namespace {

// The initial values make queries work before any setter has been called.
struct InputState {
    std::shared_ptr<InputMethod> method = std::make_shared<TouchInputMethod>();
    bool inputEnabled = true;
    bool gameplayInputEnabled = true;
    std::map<HotKey, std::shared_ptr<Sprite>> hotkeyToSprite;
};

// Built on the first call, whichever query or setter makes it, so it does not depend on the order
// in which other static objects are initialised. The language guards that construction, but
// nothing guards the fields afterwards.
InputState& State() {
    static InputState state;
    return state;
}

enum class Gate { Input, Gameplay };

// Goes through the public checks, so the rule that gameplay input also needs input as a whole is
// written in one place.
bool Open(Gate gate) {
    return gate == Gate::Input ? CrossPlatformInput::IsInputEnabled() : CrossPlatformInput::IsGameplayInputEnabled();
}

// Asks the current method through a gate; a closed gate gives the query's zero value.
template <auto Query, class... A>
auto Ask(Gate gate, A... args) {
    using R = decltype((std::declval<InputMethod&>().*Query)(args...));
    // This covers release queries too: a button let go while the gate is closed gives no "up", so
    // code waiting for one must also end its wait when input is switched off.
    if (!Open(gate)) return R{};
    // A call through a pointer to a virtual member still reaches the subclass's override. Default
    // arguments do not travel with such a pointer, so each caller has to pass all the arguments
    // itself.
    return (State().method.get()->*Query)(args...);
}

std::optional<HotKey> HotKeyFromName(std::string_view name) { return EnumFromName<HotKey>(name); }

constexpr float kStickFullyPushed = 0.98f;

} // namespace

// The reference is good only while the method is current or shared elsewhere; do not keep it
// across SetCurrentInputModule.
InputMethod& CrossPlatformInput::CurrentInputMethod() { return *State().method; }

void CrossPlatformInput::SetCurrentInputModule(std::shared_ptr<InputMethod> method) {
    if (!method) {
        Logger::LogError("CrossPlatformInput: no input method given; the current one stays");
        return;
    }
    // Drops this class's share of the previous method, which is destroyed here if nobody else
    // holds it.
    State().method = std::move(method);
}

bool CrossPlatformInput::IsInputEnabled() { return State().inputEnabled; }
bool CrossPlatformInput::IsGameplayInputEnabled() { return State().inputEnabled && State().gameplayInputEnabled; }

// Gameplay input comes back as well, so an earlier SetGameplayInput(false) does not survive a
// DisableInput and EnableInput pair and has to be repeated after it.
void CrossPlatformInput::EnableInput() { State().inputEnabled = State().gameplayInputEnabled = true; }
void CrossPlatformInput::DisableInput() { State().inputEnabled = State().gameplayInputEnabled = false; }

void CrossPlatformInput::SetGameplayInput(bool enabled) {
    State().gameplayInputEnabled = enabled;
    // Without this, gameplay input would be marked on yet stay blocked by the other switch.
    if (enabled) State().inputEnabled = true;
}

bool CrossPlatformInput::GetSubmitButtonDown() { return Ask<&InputMethod::GetSubmitButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetBackButtonDown() { return Ask<&InputMethod::GetBackButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetOptionButtonDown() { return Ask<&InputMethod::GetOptionButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetInfoButtonDown() { return Ask<&InputMethod::GetInfoButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetLeftShoulderButtonDown() {
    return Ask<&InputMethod::GetLeftShoulderButtonDown>(Gate::Input);
}
bool CrossPlatformInput::GetRightShoulderButtonDown() {
    return Ask<&InputMethod::GetRightShoulderButtonDown>(Gate::Input);
}
bool CrossPlatformInput::GetRightThumbstickButtonDown() {
    return Ask<&InputMethod::GetRightThumbstickButtonDown>(Gate::Input);
}
bool CrossPlatformInput::GetLeftThumbstickButtonDown() {
    return Ask<&InputMethod::GetLeftThumbstickButtonDown>(Gate::Input);
}
float CrossPlatformInput::GetLeftTriggerDown() { return Ask<&InputMethod::GetLeftTriggerDown>(Gate::Input); }
float CrossPlatformInput::GetRightTriggerDown() { return Ask<&InputMethod::GetRightTriggerDown>(Gate::Input); }
Vector3 CrossPlatformInput::GetLeftThumbStick() { return Ask<&InputMethod::GetLeftThumbStick>(Gate::Input); }
Vector3 CrossPlatformInput::GetRightThumbStick() { return Ask<&InputMethod::GetRightThumbStick>(Gate::Input); }
bool CrossPlatformInput::GetDPadRightButtonDown() { return Ask<&InputMethod::GetDPadRightButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetDPadLeftButtonDown() { return Ask<&InputMethod::GetDPadLeftButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetDPadUpButtonDown() { return Ask<&InputMethod::GetDPadUpButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetDPadDownButtonDown() { return Ask<&InputMethod::GetDPadDownButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetMenuButtonDown() { return Ask<&InputMethod::GetMenuButtonDown>(Gate::Input); }
bool CrossPlatformInput::GetOtherButtonDown() { return Ask<&InputMethod::GetOtherButtonDown>(Gate::Input); }
// Built on the gated stick query, so with input off x is 0 and neither direction is reported. It
// stays true for as long as the stick is held there; a caller wanting one step per push must
// remember the last answer.
bool CrossPlatformInput::GetRightThumbstickMovedLeft() { return GetRightThumbStick().x <= -kStickFullyPushed; }
bool CrossPlatformInput::GetRightThumbstickMovedRight() { return GetRightThumbStick().x >= kStickFullyPushed; }

float CrossPlatformInput::GetZoomAxisValue() { return Ask<&InputMethod::GetZoomAxisValue>(Gate::Gameplay); }
bool CrossPlatformInput::GetPrimaryHitInputDown() { return Ask<&InputMethod::GetPrimaryHitInputDown>(Gate::Gameplay); }
bool CrossPlatformInput::GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases) {
    return Ask<&InputMethod::GetPrimaryHitInput>(Gate::Gameplay, excludedPhases);
}
bool CrossPlatformInput::GetPrimaryHitInputUp() { return Ask<&InputMethod::GetPrimaryHitInputUp>(Gate::Gameplay); }
// With the gate closed the answer is the zero vector, which cannot be told from a pointer at the
// screen's origin; check IsGameplayInputEnabled where the difference matters.
Vector3 CrossPlatformInput::GetPrimaryInputPosition() {
    return Ask<&InputMethod::GetPrimaryInputPosition>(Gate::Gameplay);
}
Vector3 CrossPlatformInput::GetAxis() { return Ask<&InputMethod::GetAxis>(Gate::Gameplay); }
float CrossPlatformInput::GetPowerAxis() { return Ask<&InputMethod::GetPowerAxis>(Gate::Gameplay); }
bool CrossPlatformInput::GetPowerInput() { return Ask<&InputMethod::GetPowerInput>(Gate::Gameplay); }
bool CrossPlatformInput::GetPowerInputDown() { return Ask<&InputMethod::GetPowerInputDown>(Gate::Gameplay); }
bool CrossPlatformInput::GetPowerInputUp() { return Ask<&InputMethod::GetPowerInputUp>(Gate::Gameplay); }
bool CrossPlatformInput::GetPreciseAimInput() { return Ask<&InputMethod::GetPreciseAimInput>(Gate::Gameplay); }
bool CrossPlatformInput::GetSpinModeInput() { return Ask<&InputMethod::GetSpinModeInput>(Gate::Gameplay); }
bool CrossPlatformInput::GetSpinInput() { return Ask<&InputMethod::GetSpinInput>(Gate::Gameplay); }
bool CrossPlatformInput::GetCameraChangeInputDown() {
    return Ask<&InputMethod::GetCameraChangeInputDown>(Gate::Gameplay);
}
bool CrossPlatformInput::GetQuickCameraInput() { return Ask<&InputMethod::GetQuickCameraInput>(Gate::Gameplay); }
bool CrossPlatformInput::GetDoubleTap() { return Ask<&InputMethod::GetDoubleTap>(Gate::Gameplay); }
bool CrossPlatformInput::GetMouseButton(int button) {
    return Ask<&InputMethod::GetMouseButton>(Gate::Gameplay, button);
}
SwipeType CrossPlatformInput::GetSwipeDirection() { return State().method->GetSwipeDirection(); }

void CrossPlatformInput::UpdateHotkeySprites(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // Filled aside and swapped in at the end, so keys absent from the new list lose their old
    // pictures, and an empty list clears them all.
    std::map<HotKey, std::shared_ptr<Sprite>> map;
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        if (!sprite) {
            Logger::LogWarning("UpdateHotkeySprites: missing sprite skipped");
            continue;
        }
        const std::optional<HotKey> key = HotKeyFromName(sprite->Name);
        if (!key) {
            Logger::LogWarning("UpdateHotkeySprites: sprite \"" + sprite->Name + "\" names no hot key; skipped");
            continue;
        }
        map[*key] = sprite;
    }
    State().hotkeyToSprite = std::move(map);
}

// The caller gets a share of the sprite, so a picture in use outlives a later UpdateHotkeySprites.
std::shared_ptr<Sprite> CrossPlatformInput::GetButtonSprite(HotKey key) {
    const auto& map = State().hotkeyToSprite;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

void CrossPlatformInput::SetCursorLockState(CursorLockMode mode) {
    // Repeated requests for the same mode, even every frame, never reach the cursor.
    if (Cursor::LockMode() != mode) Cursor::SetLockMode(mode);
}

void CrossPlatformInput::SetCursor(const std::shared_ptr<Texture>& texture, Vector2 hotSpot) {
    if (!texture) {
        Cursor::SetImage({}, 0, 0, hotSpot);
        return;
    }
    const int w = texture->Width(), h = texture->Height();
    const std::vector<Color32>& pixels = texture->Pixels();
    // The copy below indexes by width and height, so the pixel count must match exactly: 32 by 32
    // needs 1024. On a mismatch the cursor keeps its present picture.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Logger::LogError("SetCursor: the cursor texture has no readable pixels");
        return;
    }
    // Textures keep rows bottom first; the cursor wants them top first.
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    // For a picture 2 wide and 2 high, the source indices are taken in the order 2, 3, 0, 1.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Color32& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    Cursor::SetImage(rgba, w, h, hotSpot);
}

} // namespace Quendra
