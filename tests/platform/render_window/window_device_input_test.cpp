// A window that takes no device input: the display's pointer never moves the mouse a test scripts.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/window.h"

using namespace Quendra;

namespace {

// The display reporting its pointer at (640, 360) from the top, as it does when a window maps under it.
void DisplayPointerMoves(Window& window) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window.Handle());
    motion.motion.x = 640;
    motion.motion.y = 360;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
}

TEST(WindowDeviceInput, AScriptedWindowKeepsTheScriptedPointerAndAPlayersWindowFollowsTheDevice) {
    for (const bool device : {false, true}) {
        Input::Reset();
        Engine engine;
        EngineScope engineCurrent{engine};
        WindowSettings settings;
        settings.Hidden = true;
        settings.DeviceInput = device;
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        Window& window = *opened.Value();
        window.AttachTo(engine);
        engine.Step(1.0 / 60.0);
        ScriptedInput::MoveMouse({100, 50});
        ASSERT_NO_FATAL_FAILURE(DisplayPointerMoves(window));
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        if (device) {
            EXPECT_NE(Input::MousePosition(), Vector2(100, 50)) << "the player's own mouse counts";
        } else {
            EXPECT_EQ(Input::MousePosition(), Vector2(100, 50)) << "the display's pointer came between";
        }
        opened.Value().reset();
        Input::Reset();
    }
}

} // namespace
