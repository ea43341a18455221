#include "platform/render/screen.h"
#include "platform/render/render_scene.h"

namespace Quendra {

namespace {
bool gFullScreen = false;
bool gRequested = false;
bool gRequest = false;
} // namespace

int Screen::Width() { return RenderScene::ScreenWidth(); }
int Screen::Height() { return RenderScene::ScreenHeight(); }
bool Screen::FullScreen() { return gFullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    gRequested = true;
    gRequest = fullScreen;
}

void Screen::Report(int width, int height, bool fullScreen) {
    RenderScene::SetScreenSize(width, height);
    gFullScreen = fullScreen;
}

bool Screen::TakeFullScreenRequest(bool& fullScreen) {
    if (!gRequested) return false;
    gRequested = false;
    fullScreen = gRequest;
    return true;
}

} // namespace Quendra
