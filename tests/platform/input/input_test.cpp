/*
 * Checks how scripted events become the state that Input reports per frame and per fixed step.
 * ScriptedInput supplies the events, and Input::BeginFrame turns what has gathered since the last
 * frame into held states, down and up edges and touch phases. BeginFixedStep hands presses to
 * physics separately, so that each is seen by one step. Most tests call these by hand in the order
 * a frame would; the last one attaches Input to an engine and lets Step do it.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/input/scripted_input.h"

using namespace Quendra;

namespace {
// Input state belongs to the current engine: each test has its own.
class InputTest : public ::testing::Test {
protected:
    Engine mEngine;
    // Declared after mEngine, so it is destroyed before the engine it refers to.
    EngineScope mEngineCurrent{mEngine};
};
} // namespace

TEST_F(InputTest, KeyDownAndUpLastOneFrameAndAQuickTapIsNotLost) {
    ScriptedInput::PressKey(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // A frame without new events ends the down edge but not the held state.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    ScriptedInput::ReleaseKey(KeyCode::Space);
    // F goes down and up before the next frame begins. Both edges must show in that frame,
    // although the key is no longer held at its end.
    ScriptedInput::PressKey(KeyCode::F);
    ScriptedInput::ReleaseKey(KeyCode::F);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
}

TEST_F(InputTest, FixedStepSeesEachPressOnceEvenAcrossFramesWithoutSteps) {
    ScriptedInput::PressMouse(0);
    Input::BeginFrame(); // a frame with no fixed step
    Input::BeginFrame();
    // The frame's own down edge ended with the second BeginFrame, but the press has been kept for
    // the first fixed step that comes.
    Input::BeginFixedStep();
    EXPECT_TRUE(Input::GetMouseButtonDownThisFixedStep(0));
    EXPECT_TRUE(Input::PrimaryPointerDownThisFixedStep());
    Input::BeginFixedStep(); // second step of the same frame
    EXPECT_FALSE(Input::GetMouseButtonDownThisFixedStep(0));
    EXPECT_FALSE(Input::PrimaryPointerDownThisFixedStep());
    ScriptedInput::PressKey(KeyCode::Return);
    // A named button keeps its press for the fixed step too; here Return stands behind "Submit".
    Input::BeginFrame();
    Input::BeginFixedStep();
    EXPECT_TRUE(Input::GetButtonDownThisFixedStep("Submit"));
}

TEST_F(InputTest, TouchPhasesDeltasAndPinch) {
    ScriptedInput::TouchDown(7, {100, 100});
    ScriptedInput::TouchDown(8, {200, 100});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // GetTouch takes a position in the list, not a finger id: index 0 is finger 7 and index 1 is
    // finger 8.
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PrimaryPointerDown());
    ScriptedInput::TouchMove(8, {250, 100});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).DeltaPosition, Vector2(50, 0));
    // Finger 8 went from x 200 to 250 while finger 7 stayed at 100, so the gap grew from 100 to
    // 150.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 50.0f);
    ScriptedInput::TouchUp(7, {100, 100});
    Input::BeginFrame();
    // A lifted touch stays in the list for one frame so that its end can be seen. The next frame
    // drops it, leaving finger 8.
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PrimaryPointerUp());
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).FingerId, 0); // out of range: a default touch, not a crash
}

TEST_F(InputTest, ATouchThatEndsInTheFrameItBeganIsSeenBeganThenEnded) {
    ScriptedInput::TouchDown(1, {10, 10});
    // A touch has a single phase per frame, so unlike a key's two edges, the end has to wait for
    // the following frame.
    ScriptedInput::TouchUp(1, {10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseActsAsTheFirstTouchOnDesktop) {
    ScriptedInput::MoveMouse({300, 200});
    ScriptedInput::PressMouse(0);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(300, 200));
    ScriptedInput::MoveMouse({310, 190});
    Input::BeginFrame();
    // From (300, 200) to (310, 190) is (10, -10), and the ten units across give 1.0 on "Mouse X",
    // a tenth per unit.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(10, -10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    ScriptedInput::ReleaseMouse(0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PrimaryPointerUp());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, NamedButtonsAndAxesFromKeyboardAndGamepad) {
    struct Case {
        const char* name;
        GamepadButton button;
    };
    const Case cases[] = {{"Submit", GamepadButton::South},    {"Cancel", GamepadButton::East},
                          {"Option", GamepadButton::West},     {"Info", GamepadButton::North},
                          {"L1", GamepadButton::LeftShoulder}, {"R1", GamepadButton::RightShoulder},
                          {"L3", GamepadButton::LeftStick},    {"Menu", GamepadButton::Start}};
    ScriptedInput::ConnectGamepad();
    for (const Case& c : cases) {
        // Press and release each get their own frame, so a button's edges are checked apart and
        // nothing is left held for the next case.
        ScriptedInput::PressButton(c.button);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetButtonDown(c.name)) << c.name;
        ScriptedInput::ReleaseButton(c.button);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetButtonUp(c.name)) << c.name;
    }
    ScriptedInput::MoveAxis(GamepadAxis::LeftX, 0.05f); // inside the dead zone
    ScriptedInput::MoveAxis(GamepadAxis::RightX, -0.99f);
    // An arrow key drives its axis fully even with a gamepad connected.
    ScriptedInput::PressKey(KeyCode::UpArrow);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // The raw query skips the dead zone, so the small tilt that GetAxis turns into 0 is still
    // there.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.05f);
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalForMacro"), -0.99f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // Unknown names read as not pressed and as 0; they do not fail.
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, AttachedToTheEngineFixedUpdatesSeeAPressOnce) {
    Engine engine;
    // Makes this local engine current in place of the fixture's for the rest of the test.
    EngineScope engineCurrent{engine};
    engine.SetFixedDeltaTime(0.01f);
    Input::AttachTo(engine);
    ScriptedInput::PressKey(KeyCode::Space);
    int seen = 0;
    // Runs in each fixed step and adds 1 when that step sees the press. A press seen by all three
    // steps of the first frame would give 3.
    const EventConnection physicsStepHookListener =
        engine.PhysicsStepHook.Add([&](float) { seen += Input::GetKeyDownThisFixedStep(KeyCode::Space); });
    engine.Step(0.035); // three fixed steps in one frame
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The press is used up, so the steps of this second frame must add nothing.
    engine.Step(0.035);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // Detached while the local engine still exists.
    Input::Detach();
}
