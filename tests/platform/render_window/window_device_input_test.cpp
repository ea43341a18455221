// A window that takes no device input: the display's pointer never moves the mouse a test scripts.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/input/cursor.h"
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

namespace {

// Held in the window, the pointer still reports where it is: a drag over a locked window moves the mouse
// (and the touch it stands for) by the distance the pointer went.
TEST(WindowDeviceInput, ALockedPointerStillMovesTheMouse) {
    Input::Reset();
    Engine engine;
    EngineScope engineCurrent{engine};
    WindowSettings settings;
    auto opened = Window::Open(settings);
    ASSERT_TRUE(opened) << opened.Error();
    Window& window = *opened.Value();
    window.AttachTo(engine);
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60.0);
    SDL_WarpMouseInWindow(window.Handle(), 300, 300);
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60.0);
    ScriptedInput::PressMouse(0);
    engine.Step(1.0 / 60.0);
    Cursor::SetLockMode(CursorLockMode::Locked);
    engine.Step(1.0 / 60.0);
    const Vector2 pressed = Input::MousePosition();
    for (int x = 320; x <= 500; x += 20) {
        SDL_WarpMouseInWindow(window.Handle(), x, 300);
        engine.Step(1.0 / 60.0);
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
    const Vector2 dragged = Input::MousePosition();
    Cursor::SetLockMode(CursorLockMode::None);
    ScriptedInput::ReleaseMouse(0);
    engine.Step(1.0 / 60.0);
    EXPECT_NEAR(dragged.x - pressed.x, 200.0f, 2.0f) << "from " << pressed.x << " to " << dragged.x;
    EXPECT_NEAR(dragged.y, pressed.y, 2.0f);
    opened.Value().reset();
    Input::Reset();
}

} // namespace
