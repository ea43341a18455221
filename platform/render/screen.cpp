/*
 * Carries screen state and full-screen requests between the game and its window, per engine.
 * SetFullScreen only leaves a request; FullScreen changes when Report next brings the window's
 * actual state.
 */
#include "platform/render/screen.h"
#include "platform/engine/engine.h"
#include "platform/render/render_scene.h"

namespace Quendra {

namespace {
// The window's state and the pending request belong to the current engine, as its window does.
struct ScreenState {
    bool fullScreen = false;
    bool requested = false;
    bool request = false;
};
ScreenState& State() { return Engine::Current().State<ScreenState>(); }
} // namespace

int Screen::Width() { return RenderScene::ScreenWidth(); }
int Screen::Height() { return RenderScene::ScreenHeight(); }
bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    // The last request wins: asking for true and then false leaves one request for false.
    State().requested = true;
    State().request = fullScreen;
}

void Screen::Report(int width, int height, bool fullScreen) {
    RenderScene::SetScreenSize(width, height);
    State().fullScreen = fullScreen;
}

bool Screen::TakeFullScreenRequest(bool& fullScreen) {
    ScreenState& state = State();
    // With nothing pending the caller's variable stays untouched.
    if (!state.requested) return false;
    state.requested = false;
    fullScreen = state.request;
    return true;
}

} // namespace Quendra
