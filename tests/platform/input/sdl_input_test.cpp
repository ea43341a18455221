/*
 * Pushes SDL events and drives a virtual controller, then checks what Input reports once SdlInput
 * has translated them. Pump joins the two sides: it drains SDL's queue into SdlInput and then
 * begins an Input frame, so a change shows in the queries after the next Pump. SDL is started and
 * shut down around each test, with Input reset at both ends.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/input/input.h"

using namespace Quendra;

namespace {
// SDL's event queue and a virtual game controller, without any window.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before SDL_Init, so controller events count without window focus from the start.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Input::Reset();
    }
    void TearDown() override {
        // Goes before SDL_Quit, so that whatever it holds from SDL is given back while SDL still
        // runs.
        input.reset();
        SDL_Quit();
        Input::Reset();
    }
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input->HandleEvent(e);
        // Comes after the queue is empty, so that all drained events belong to this frame.
        Input::BeginFrame();
    }
    // Input state belongs to an engine.
    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<SdlInput> input = std::make_unique<SdlInput>();
};
} // namespace

TEST_F(SdlInputTest, KeyboardEventsReachTheQueries) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    // SDL_PushEvent copies the event, so the same struct can be changed and pushed again.
    SDL_PushEvent(&e);
    e.key.keysym.scancode = SDL_SCANCODE_KP_7;
    SDL_PushEvent(&e);
    e.key.repeat = 1; // auto-repeat is not a new press
    e.key.keysym.scancode = SDL_SCANCODE_Z;
    SDL_PushEvent(&e);
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad7));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    // The system's typed text comes through as it is, for the frame it was typed in.
    EXPECT_FALSE(Input::TypesText());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\x9C\xC3\x9F");
    SDL_PushEvent(&text);
    Pump();
    EXPECT_TRUE(Input::TypesText());
    EXPECT_EQ(Input::TextTypedThisFrame(), "\xC3\x9C\xC3\x9F");
    Pump();
    EXPECT_EQ(Input::TextTypedThisFrame(), "");
}

TEST_F(SdlInputTest, VirtualGameControllerButtonsAndSticks) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Handles the device-added event, on which the controller is opened. The lookup by instance id
    // below finds only joysticks that are open.
    Pump();
    ASSERT_EQ(input->ControllerCount(), 1);
    EXPECT_TRUE(Input::GamepadConnected());
    SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(js, nullptr);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's vertical axis grows downwards, so a full negative value must come out as +1. The
    // tolerance allows for the integer scale.
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTY, -32767); // pushed up
    // Turns the values just set into events, which Pump then finds in the queue.
    SDL_JoystickUpdate();
    Pump();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-3f);
    // Button A is still held, so losing the controller has to release "Submit" as well.
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_FALSE(Input::GamepadConnected());
    EXPECT_FALSE(Input::GetButton("Submit"));
}
