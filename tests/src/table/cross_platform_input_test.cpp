#include "table/cross_platform_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_scene.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/standalone_input_module.h"
#include "table/input_method.h"
#include "table/input_module_manager.h"
#include "table/standalone_input_method.h"
#include "table/touch_input_method.h"

using namespace Quendra;

namespace {

// Answers every query with a non-zero value and counts how often it was asked.
class AlwaysOnMethod : public InputMethod {
public:
    // Counts the queries that reached the method, which is how the gate test sees that a closed
    // gate stops the call instead of only discarding its answer.
    int asked = 0;
    // Adjustable so that the threshold test can place the stick; the default is not zero, because
    // the gate test takes a zero vector for no answer.
    float rightStickX = 0.5f;

    bool GetSubmitButtonDown() override { return Yes(); }
    bool GetBackButtonDown() override { return Yes(); }
    bool GetOptionButtonDown() override { return Yes(); }
    bool GetInfoButtonDown() override { return Yes(); }
    bool GetLeftShoulderButtonDown() override { return Yes(); }
    bool GetRightShoulderButtonDown() override { return Yes(); }
    bool GetRightThumbstickButtonDown() override { return Yes(); }
    bool GetLeftThumbstickButtonDown() override { return Yes(); }
    float GetLeftTriggerDown() override { return Yes(); }
    float GetRightTriggerDown() override { return Yes(); }
    // The bool becomes 1 in the product, so the vector has x = 1. Yes is called once per query,
    // here and in the other overrides, or the expected count would be wrong.
    Vector3 GetLeftThumbStick() override { return {Yes() * 1.0f, 0, 0}; }
    Vector3 GetRightThumbStick() override { return {Yes() * rightStickX, 0, 0}; }
    bool GetDPadRightButtonDown() override { return Yes(); }
    bool GetDPadLeftButtonDown() override { return Yes(); }
    bool GetDPadUpButtonDown() override { return Yes(); }
    bool GetDPadDownButtonDown() override { return Yes(); }
    bool GetMenuButtonDown() override { return Yes(); }
    bool GetOtherButtonDown() override { return Yes(); }
    float GetZoomAxisValue() override { return Yes(); }
    bool GetPrimaryHitInputDown() override { return Yes(); }
    bool GetPrimaryHitInput(std::optional<TouchPhaseFlag>) override { return Yes(); }
    bool GetPrimaryHitInputUp() override { return Yes(); }
    Vector3 GetPrimaryInputPosition() override { return {Yes() * 1.0f, 0, 0}; }
    Vector3 GetAxis() override { return {Yes() * 1.0f, 0, 0}; }
    float GetPowerAxis() override { return Yes(); }
    bool GetPowerInput() override { return Yes(); }
    bool GetPowerInputDown() override { return Yes(); }
    bool GetPowerInputUp() override { return Yes(); }
    bool GetPreciseAimInput() override { return Yes(); }
    bool GetSpinModeInput() override { return Yes(); }
    bool GetSpinInput() override { return Yes(); }
    bool GetCameraChangeInputDown() override { return Yes(); }
    bool GetQuickCameraInput() override { return Yes(); }
    SwipeType GetSwipeDirection() override { return Yes() ? SwipeType::Left : SwipeType::None; }
    bool GetDoubleTap() override { return Yes(); }
    bool GetMouseButton(int) override { return Yes(); }

private:
    // The counter is raised before the comparison, so the result is true from the first call on.
    bool Yes() { return ++asked > 0; }
};

using CPI = CrossPlatformInput;
// Reduces a query of whatever return type to yes or no, so that one loop can check them all; the
// name identifies the failing one.
struct Query {
    const char* name;
    std::function<bool()> answers;
};
bool NonZero(Vector3 v) { return v.x != 0 || v.y != 0 || v.z != 0; }

// These follow the general switch alone. A query added here also raises the expected count in the
// gate test, which is taken from the size of this table.
const std::vector<Query> kInputGated = {
    {"Submit", [] { return CPI::GetSubmitButtonDown(); }},
    {"Back", [] { return CPI::GetBackButtonDown(); }},
    {"Option", [] { return CPI::GetOptionButtonDown(); }},
    {"Info", [] { return CPI::GetInfoButtonDown(); }},
    {"LeftShoulder", [] { return CPI::GetLeftShoulderButtonDown(); }},
    {"RightShoulder", [] { return CPI::GetRightShoulderButtonDown(); }},
    {"RightStickButton", [] { return CPI::GetRightThumbstickButtonDown(); }},
    {"LeftStickButton", [] { return CPI::GetLeftThumbstickButtonDown(); }},
    {"LeftTrigger", [] { return CPI::GetLeftTriggerDown() != 0; }},
    {"RightTrigger", [] { return CPI::GetRightTriggerDown() != 0; }},
    {"LeftStick", [] { return NonZero(CPI::GetLeftThumbStick()); }},
    {"RightStick", [] { return NonZero(CPI::GetRightThumbStick()); }},
    {"DPadRight", [] { return CPI::GetDPadRightButtonDown(); }},
    {"DPadLeft", [] { return CPI::GetDPadLeftButtonDown(); }},
    {"DPadUp", [] { return CPI::GetDPadUpButtonDown(); }},
    {"DPadDown", [] { return CPI::GetDPadDownButtonDown(); }},
    {"Menu", [] { return CPI::GetMenuButtonDown(); }},
    {"Other", [] { return CPI::GetOtherButtonDown(); }},
};

// These follow the gameplay switch. GetSwipeDirection is in neither table because it ignores both
// switches and is checked separately.
const std::vector<Query> kGameplayGated = {
    {"Zoom", [] { return CPI::GetZoomAxisValue() != 0; }},
    {"HitDown", [] { return CPI::GetPrimaryHitInputDown(); }},
    {"Hit", [] { return CPI::GetPrimaryHitInput(); }},
    {"HitUp", [] { return CPI::GetPrimaryHitInputUp(); }},
    {"Position", [] { return NonZero(CPI::GetPrimaryInputPosition()); }},
    {"Axis", [] { return NonZero(CPI::GetAxis()); }},
    {"PowerAxis", [] { return CPI::GetPowerAxis() != 0; }},
    {"Power", [] { return CPI::GetPowerInput(); }},
    {"PowerDown", [] { return CPI::GetPowerInputDown(); }},
    {"PowerUp", [] { return CPI::GetPowerInputUp(); }},
    {"PreciseAim", [] { return CPI::GetPreciseAimInput(); }},
    {"SpinMode", [] { return CPI::GetSpinModeInput(); }},
    {"Spin", [] { return CPI::GetSpinInput(); }},
    {"CameraChange", [] { return CPI::GetCameraChangeInputDown(); }},
    {"QuickCamera", [] { return CPI::GetQuickCameraInput(); }},
    {"DoubleTap", [] { return CPI::GetDoubleTap(); }},
    {"MouseButton", [] { return CPI::GetMouseButton(0); }},
};

class CrossPlatformInputTest : public ::testing::Test {
protected:
    // The reset precedes the attachment so that no touch or key from another test reaches this
    // engine. The screen size of 1000 x 800 is the basis of the pixel limits in the tests below.
    void SetUp() override {
        Input::Reset();
        Input::AttachTo(engine);
        RenderScene::SetScreenSize(1000, 800);
        touch = std::make_shared<TouchInputMethod>();
        CPI::SetCurrentInputModule(touch);
        CPI::EnableInput();
    }
    void TearDown() override {
        Input::Detach();
        Input::Reset();
        // A fresh method replaces the one the test installed, so no touch state or counter stays
        // behind in the static front end.
        CPI::SetCurrentInputModule(std::make_shared<TouchInputMethod>());
        CPI::EnableInput();
    }
    void Frame(double dt = 1.0 / 60.0) { engine.Step(dt); }

    Engine engine;
    EngineScope engineCurrent{engine};
    std::shared_ptr<TouchInputMethod> touch;
};

} // namespace

// The two switches are not independent. Enabling or disabling input sets both, and turning
// gameplay on also turns general input on, but turning gameplay off leaves general input as it
// was. So "disable then gameplay on" ends with both open, and "gameplay off then enable" does too.
TEST_F(CrossPlatformInputTest, GatesFollowBothSwitchesInEveryOrder) {
    struct Case {
        const char* name;
        std::function<void()> apply;
        bool input, gameplay;
    } cases[] = {
        {"enabled", [] { CPI::EnableInput(); }, true, true},
        {"disabled", [] { CPI::DisableInput(); }, false, false},
        {"enable then gameplay off",
         [] {
             CPI::EnableInput();
             CPI::SetGameplayInput(false);
         },
         true, false},
        {"disable then gameplay on",
         [] {
             CPI::DisableInput();
             CPI::SetGameplayInput(true);
         },
         true, true},
        {"disable then gameplay off",
         [] {
             CPI::DisableInput();
             CPI::SetGameplayInput(false);
         },
         false, false},
        {"gameplay off then enable",
         [] {
             CPI::SetGameplayInput(false);
             CPI::EnableInput();
         },
         true, true},
    };
    // The cases run one after another on the same static switches. Each sequence contains
    // EnableInput or DisableInput, which sets both, so the end state does not depend on the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new method for each case starts its count at zero.
        auto method = std::make_shared<AlwaysOnMethod>();
        CPI::SetCurrentInputModule(method);
        c.apply();
        EXPECT_EQ(CPI::IsInputEnabled(), c.input);
        EXPECT_EQ(CPI::IsGameplayInputEnabled(), c.gameplay);
        for (const Query& q : kInputGated) EXPECT_EQ(q.answers(), c.input) << q.name;
        for (const Query& q : kGameplayGated) EXPECT_EQ(q.answers(), c.gameplay) << q.name;
        EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::Left); // never gated
        // A closed gate does not even ask the method (it may advance state, like the double tap).
        const int expectedAsks = (c.input ? static_cast<int>(kInputGated.size()) : 0) +
                                 (c.gameplay ? static_cast<int>(kGameplayGated.size()) : 0) + 1;
        // With 18 general and 17 gameplay queries, both gates open give 36 asks, gameplay off
        // gives 19 and everything off gives 1. The extra one is the swipe query, which always gets
        // through.
        EXPECT_EQ(method->asked, expectedAsks);
    }
}

// The limit is inclusive on both sides: 0.98 counts as moved and 0.979 does not. Left and right
// are never true together.
TEST_F(CrossPlatformInputTest, RightStickCountsAsMovedOnlyFromPointNineEight) {
    auto method = std::make_shared<AlwaysOnMethod>();
    CPI::SetCurrentInputModule(method);
    struct {
        float x;
        bool left, right;
    } cases[] = {{-0.98f, true, false}, {-0.979f, false, false}, {-1.0f, true, false},
                 {0.98f, false, true},  {0.979f, false, false},  {0.0f, false, false}};
    for (const auto& c : cases) {
        method->rightStickX = c.x;
        EXPECT_EQ(CPI::GetRightThumbstickMovedLeft(), c.left) << c.x;
        EXPECT_EQ(CPI::GetRightThumbstickMovedRight(), c.right) << c.x;
    }
    // The stick is fully left, so only the closed general gate can make the answer false; the
    // derived query obeys the switch as well.
    method->rightStickX = -1.0f;
    CPI::DisableInput();
    EXPECT_FALSE(CPI::GetRightThumbstickMovedLeft());
}

TEST_F(CrossPlatformInputTest, SetCurrentInputModuleRefusesNull) {
    auto method = std::make_shared<AlwaysOnMethod>();
    CPI::SetCurrentInputModule(method);
    // The null is ignored and the earlier method stays installed, so there is always a method to
    // pass queries to.
    CPI::SetCurrentInputModule(nullptr);
    EXPECT_EQ(&CPI::CurrentInputMethod(), method.get());
}

// Screen 1000 px wide: the pinch dead zone is 50 px from its base; a step is pixels / 1000 x 70.
TEST_F(CrossPlatformInputTest, PinchZoomHasADeadZoneAndMovesItsBaseWhenItTurns) {
    // Both fingers move before the single frame, so the method sees one change of distance. The
    // zoom value belongs to that frame and is read straight after it.
    const auto zoomAfter = [&](Vector2 a, Vector2 b) {
        ScriptedInput::TouchMove(0, a);
        ScriptedInput::TouchMove(1, b);
        Frame();
        return CPI::GetZoomAxisValue();
    };
    ScriptedInput::TouchDown(0, {400, 400});
    ScriptedInput::TouchDown(1, {600, 400});
    Frame();
    EXPECT_EQ(CPI::GetZoomAxisValue(), 0.0f);                                       // base 200 px
    EXPECT_EQ(zoomAfter({385, 400}, {615, 400}), 0.0f);                             // +30: inside the dead zone
    // The dead zone is measured from the base but the step from the previous frame. 260 px lies 60
    // px from the base of 200 and so gets through; the step is 260 - 230 = 30 px, less 0.05, which
    // gives 29.95 / 1000 x 70 = 2.0965.
    EXPECT_NEAR(zoomAfter({370, 400}, {630, 400}), (30 - 0.05f) / 1000 * 70, 1e-5); // +60: apart is positive
    EXPECT_EQ(zoomAfter({380, 400}, {620, 400}), 0.0f); // turns: base moves to 240, +40 inside
    // From the moved base (240) 180 px is 60 px in; from the old base (200) it would still be 0.
    EXPECT_NEAR(zoomAfter({410, 400}, {590, 400}), (-60 + 0.05f) / 1000 * 70, 1e-5);

    // The pinch that follows spreads the first two fingers to 400 px, far outside the dead zone,
    // so a zero can only come from the third finger.
    ScriptedInput::TouchDown(2, {100, 100});
    Frame();
    EXPECT_EQ(zoomAfter({300, 400}, {700, 400}), 0.0f); // three fingers never zoom
}

// The larger part of the movement decides the direction: (-100, 10) is a left swipe and (5, -100)
// a down swipe, with y growing upwards. One touch reports at most one swipe, however far it goes
// on.
TEST_F(CrossPlatformInputTest, SwipeReportsOnePerTouchInItsDirection) {
    struct {
        Vector2 move;
        SwipeType expected;
    } cases[] = {{{100, 0}, SwipeType::Right},
                 {{-100, 10}, SwipeType::Left},
                 {{0, 100}, SwipeType::Up},
                 {{5, -100}, SwipeType::Down},
                 {{20, 0}, SwipeType::None}}; // 2 % of the screen: a tap, not a swipe
    // Each case uses a new finger number, so a touch already reported in one case cannot suppress
    // the swipe of the next.
    int finger = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        const Vector2 start{500, 400};
        ScriptedInput::TouchDown(finger, start);
        Frame();
        EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::None);
        ScriptedInput::TouchMove(finger, start + c.move);
        Frame();
        EXPECT_EQ(CPI::GetSwipeDirection(), c.expected);
        // The finger is now twice as far from its start, which would be enough for a second swipe
        // in the first four cases. For the last case, 40 px is still too short.
        ScriptedInput::TouchMove(finger, start + c.move * 2);
        Frame();
        EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::None); // already reported
        ScriptedInput::TouchUp(finger, start + c.move * 2);
        Frame();
        EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::None);
        // An extra frame without events lets the lifted finger disappear before the next one
        // lands.
        Frame();
        ++finger;
    }
    // Swipes are answered even with all input off.
    CPI::DisableInput();
    ScriptedInput::TouchDown(9, {500, 400});
    Frame();
    // The answer is not needed. The call keeps up the polling of the loop above, where the swipe
    // is also queried in the frame in which the finger lands.
    CPI::GetSwipeDirection();
    ScriptedInput::TouchMove(9, {700, 400});
    Frame();
    EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::Right);
}

TEST_F(CrossPlatformInputTest, MouseActingAsAFingerAlsoSwipesOncePerPress) {
    // The mouse's finger id is -1, the same as "no swipe in progress" used to be.
    ScriptedInput::MoveMouse({500, 400});
    ScriptedInput::PressMouse(0);
    Frame();
    // Without the mouse standing in as a touch the rest would prove nothing, so the test stops
    // here if it is missing.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(CPI::GetSwipeDirection(), SwipeType::None);
    int swipes = 0;
    for (int i = 1; i <= 4; ++i) {
        // The pointer goes to 600, 700, 800 and 900, each time far enough for a swipe of its own.
        // The sum must still be 1, because the button is never released.
        ScriptedInput::MoveMouse({500.0f + 100.0f * i, 400});
        Frame();
        swipes += CPI::GetSwipeDirection() != SwipeType::None;
    }
    EXPECT_EQ(swipes, 1);
}

// Screen 800 px high: the second tap must end within 40 px of the first tap's start.
TEST_F(CrossPlatformInputTest, DoubleTapNeedsTheSecondTapToEndInTimeAndNearby) {
    // The near tap is (20, 20) away, about 28 px and within the limit of 40; the far one is 45 px
    // away. 25 frames make 0.25 s, in time, and 31 frames make 0.31 s, too late.
    struct {
        const char* name;
        int framesToSecondEnd; // 10 ms frames from the first tap's start
        Vector2 secondTap;
        bool expected;
    } cases[] = {
        {"quick and near", 25, {520, 420}, true},
        {"ends after 0.31 s", 31, {520, 420}, false},
        {"too far", 25, {545, 400}, false},
    };
    int finger = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new method for each case drops the taps remembered from the case before.
        touch = std::make_shared<TouchInputMethod>();
        CPI::SetCurrentInputModule(touch);
        bool tapped = false;
        int frame = 0;
        // The double tap is queried in every frame and the answers are gathered, so the test need
        // not know in which frame it is reported.
        const auto step = [&] {
            Frame(0.01);
            tapped |= CPI::GetDoubleTap();
            ++frame;
        };
        ScriptedInput::TouchDown(finger, {500, 400});
        step();
        ScriptedInput::TouchUp(finger, {500, 400});
        step();
        // The second tap uses another finger number, so the pair must be recognized by time and
        // place and not by the finger.
        ++finger;
        ScriptedInput::TouchDown(finger, c.secondTap);
        step();
        while (frame < c.framesToSecondEnd) step();
        // The first tap began in frame 1 and this release is taken in one frame after the wait, so
        // the distance between them is exactly framesToSecondEnd frames.
        ScriptedInput::TouchUp(finger, c.secondTap);
        step();
        ++finger;
        EXPECT_EQ(tapped, c.expected);
        EXPECT_LT(touch->DoubleTapTimeLimit, 0.0f); // the window closes either way
        // 40 frames of 10 ms leave 0.4 s of rest, longer than the longest case, before the next
        // pair of taps.
        for (int i = 0; i < 40; ++i) step();
    }
}

// The argument names phases that do not count as a hit. The finger is taken through landing,
// resting, moving and lifting, and in the frames where its current phase is in the set the query
// answers false although the finger is there.
TEST_F(CrossPlatformInputTest, PrimaryHitInputLeavesOutExcludedPhases) {
    const auto endedOrCanceled = TouchPhaseFlag::Ended | TouchPhaseFlag::Canceled;
    Frame();
    EXPECT_FALSE(CPI::GetPrimaryHitInput());
    ScriptedInput::TouchDown(0, {10, 20});
    Frame();
    EXPECT_TRUE(CPI::GetPrimaryHitInputDown());
    EXPECT_TRUE(CPI::GetPrimaryHitInput(endedOrCanceled));
    EXPECT_FALSE(CPI::GetPrimaryHitInput(TouchPhaseFlag::Began));
    EXPECT_EQ(CPI::GetPrimaryInputPosition().x, 10.0f);
    EXPECT_EQ(CPI::GetPrimaryInputPosition().y, 20.0f);
    Frame(); // stationary
    EXPECT_TRUE(CPI::GetPrimaryHitInput(endedOrCanceled));
    EXPECT_FALSE(CPI::GetPrimaryHitInput(TouchPhaseFlag::Stationary));
    ScriptedInput::TouchMove(0, {30, 20});
    Frame();
    EXPECT_TRUE(CPI::GetPrimaryHitInput(endedOrCanceled));
    EXPECT_FALSE(CPI::GetPrimaryHitInputUp());
    ScriptedInput::TouchUp(0, {30, 20});
    Frame();
    // In the frame of the release the touch still exists with the phase Ended, so excluding that
    // phase hides it. One frame later it is gone and even the query without a set is false.
    EXPECT_FALSE(CPI::GetPrimaryHitInput(TouchPhaseFlag::Ended));
    EXPECT_TRUE(CPI::GetPrimaryHitInput()); // no set: the lifting finger still counts
    EXPECT_TRUE(CPI::GetPrimaryHitInputUp());
    Frame();
    EXPECT_FALSE(CPI::GetPrimaryHitInput());
    // With no finger down the position falls back to zero instead of keeping the last place
    // touched.
    EXPECT_EQ(CPI::GetPrimaryInputPosition().x, 0.0f);
}

TEST_F(CrossPlatformInputTest, MouseMethodCountsThePointerOnlyInsideTheScreen) {
    CPI::SetCurrentInputModule(std::make_shared<StandaloneInputMethod>());
    ScriptedInput::MoveMouse({1000, 800}); // the far corner is still inside
    ScriptedInput::PressMouse(0);
    Frame();
    EXPECT_TRUE(CPI::GetPrimaryHitInputDown());
    EXPECT_TRUE(CPI::GetPrimaryHitInput());
    EXPECT_FALSE(CPI::GetPrimaryHitInputUp());
    // One pixel beyond the right edge is outside. The button is still held, yet leaving the screen
    // reads as a release: held turns false and the up query turns true.
    ScriptedInput::MoveMouse({1001, 700});
    Frame();
    EXPECT_FALSE(CPI::GetPrimaryHitInput());
    EXPECT_FALSE(CPI::GetMouseButton(0));
    EXPECT_TRUE(CPI::GetPrimaryHitInputUp());
    EXPECT_EQ(CPI::GetAxis().x, 0.0f);
    // Coming back from x = 1001 to 900 is a move to the left, so the axis must be negative now
    // that the pointer counts again.
    ScriptedInput::MoveMouse({900, 700});
    // Space feeds the power input and Tab the camera change; both are read as pressed in the one
    // frame that follows.
    ScriptedInput::PressKey(KeyCode::Space);
    ScriptedInput::PressKey(KeyCode::Tab);
    Frame();
    EXPECT_LT(CPI::GetAxis().x, 0.0f);
    EXPECT_TRUE(CPI::GetPowerInputDown());
    EXPECT_TRUE(CPI::GetCameraChangeInputDown());
}

TEST_F(CrossPlatformInputTest, HotkeySpritesAreFoundByTheirExactName) {
    const auto named = [](const std::string& name) {
        auto sprite = Sprite::FromTexture(Texture::Create(2, 2));
        sprite->Name = name;
        return sprite;
    };
    auto submit = named("Submit"), submitLater = named("Submit"), stick = named("LeftThumbstick");
    auto other = named("Other");
    // The list mixes usable and unusable entries. "submit" in lower case and "Bogus" match no key,
    // the null entry is skipped, and of the two sprites named "Submit" the later one wins.
    CPI::UpdateHotkeySprites({submit, stick, named("submit"), named("Bogus"), nullptr, submitLater, other});
    EXPECT_EQ(CPI::GetButtonSprite(HotKey::Submit), submitLater);
    EXPECT_EQ(CPI::GetButtonSprite(HotKey::LeftThumbstick), stick);
    EXPECT_EQ(CPI::GetButtonSprite(HotKey::Other), other);
    // A key without a sprite in the set answers null, so callers must be ready for that.
    EXPECT_EQ(CPI::GetButtonSprite(HotKey::Back), nullptr);
    CPI::UpdateHotkeySprites({named("Back")}); // a new set replaces the old one
    EXPECT_EQ(CPI::GetButtonSprite(HotKey::Submit), nullptr);
    EXPECT_NE(CPI::GetButtonSprite(HotKey::Back), nullptr);
}

TEST_F(CrossPlatformInputTest, InputModuleManagerLeavesOneFreshModule) {
    GameObject* go = GameObject::Create("ClientEventSystem");
    UI::StandaloneInputModule* old = go->AddComponent<UI::StandaloneInputModule>();
    go->AddComponent<InputModuleManager>();
    // The existing module is switched off as soon as the manager is added, before any frame has
    // run. It is checked here because after the next frame only one module is left on the object.
    EXPECT_FALSE(old->IsActiveAndEnabled());
    Frame();
    const auto modules = go->GetComponents<UI::StandaloneInputModule>();
    // The count is asserted first, since the next line reads element 0.
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_TRUE(modules[0]->IsActiveAndEnabled());
}
