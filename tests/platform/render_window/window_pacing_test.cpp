// The window without a display, and its frame pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/quality_settings.h"
#include "platform/render/window.h"

using namespace Quendra;

namespace {

TEST(WindowPacing, NoDisplayIsAFailureNotAnOffScreenWindow) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto opened = Window::Open();
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Error().find("display"), std::string::npos) << opened.Error();
}

// A hidden window paced by a target frame rate alone (no vertical sync); the settings go back afterwards.
struct PacedWindow {
    Engine engine;
    EngineScope engineCurrent{engine};
    Result<std::unique_ptr<Window>> opened;
    explicit PacedWindow(int framesPerSecond) : opened(Window::Open(Hidden())) {
        QualitySettings::SetVSyncCount(0);
        QualitySettings::SetTargetFrameRate(framesPerSecond);
    }
    ~PacedWindow() {
        QualitySettings::SetVSyncCount(1);
        QualitySettings::SetTargetFrameRate(-1);
    }
    static WindowSettings Hidden() {
        WindowSettings settings;
        settings.Hidden = true;
        return settings;
    }
};

TEST(WindowPacing, FramesWaitOutTheTargetRateWhenTheSwapDoesNot) {
    PacedWindow paced(50);
    ASSERT_TRUE(paced.opened) << paced.opened.Error();
    Window& window = *paced.opened.Value();
    window.PaceFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) window.PaceFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 10 / 50.0 * 0.95) << "ten frames at 50 a second take 0.2 s";
}

TEST(WindowPacing, StillFramesFallToTheIdleRateAndInputBringsTheFullRateBack) {
    PacedWindow paced(100);
    ASSERT_TRUE(paced.opened) << paced.opened.Error();
    Window& window = *paced.opened.Value();
    // Nothing is drawn and no input comes: after a second the frames come at the idle rate.
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!window.IsIdle() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        window.PumpEvents();
        window.PaceFrame();
        ++frames;
    }
    EXPECT_TRUE(window.IsIdle());
    EXPECT_GE(frames, 50) << "a second at the full rate comes first";
    // A key press wakes the waiting frame at once and the frame rate is full again.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    window.PaceFrame();
    EXPECT_FALSE(window.IsIdle());
    window.PumpEvents();
    window.PaceFrame();
    EXPECT_FALSE(window.IsIdle()) << "the frame that took the key press counts as active";
}

} // namespace
