/*
 * Opens an SDL window with an OpenGL context and drives it from the engine's hooks. At frame start
 * PumpEvents passes window and application events to Application and the rest to the input layer;
 * at the render point the scene is drawn, compared with the last drawn one by digest, and
 * presented. PaceFrame then waits until the next frame is due. Events and changed digests both set
 * mActivity, which PaceFrame hands to the idle regulator and clears, so it should run once per
 * frame, after drawing.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <algorithm>
#include <ctime>
#include <string>
#include <thread>

#include "platform/core/console.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/quality_settings.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_scene.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace Quendra {

namespace {
// Counts only time this thread spends running, so a swap that sleeps until the display's refresh
// adds little to it.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}
} // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& s) {
    using R = Result<std::unique_ptr<Window>>;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        return R::Fail(std::string("SDL video init failed: ") + SDL_GetError());
    // Without a display SDL falls back to drawing off screen, where nobody sees the window or can close
    // it: with no display named at all that is no display (unless asked for by name); a named display that
    // did not answer is reported and drawn off screen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=offscreen the driver was asked for and this block is skipped. With it
    // unset, an empty DISPLAY and WAYLAND_DISPLAY fail the open, while DISPLAY=:0 only warns and
    // carries on.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        const char* x = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        if (!(x && *x) && !(wayland && *wayland)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
            return R::Fail("no display (only the " + driver + " video driver is available)");
        }
        Console::Warning("Window: the display did not answer; drawing off screen with the " + driver + " video driver");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Finger events should not also arrive as mouse events; the input layer simulates touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_OPENGL | (s.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (s.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (s.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->mDeviceInput = s.DeviceInput;
    w->mWindow = SDL_CreateWindow(s.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(s.Width, 320), std::max(s.Height, 240), flags);
    if (!w->mWindow) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return R::Fail("cannot create window: " + why);
    }
    SDL_SetWindowMinimumSize(w->mWindow, 640, 360);
    w->mContext = SDL_GL_CreateContext(w->mWindow);
    // The context check comes first because epoxy needs a current context to ask for the version,
    // which it reports as 33 for 3.3. Returning from here on destroys w, whose destructor releases
    // what has been made so far.
    if (!w->mContext || epoxy_gl_version() < 33) {
        const std::string why = w->mContext ? "OpenGL 3.3 is not available" : SDL_GetError();
        return R::Fail("cannot create GL context: " + why);
    }
    // This writes the shared quality setting, not just this window's state, so PaceFrame later
    // reads the same 0 and does not turn the swap wait back on. When s.VSync is true the current
    // count is left as it is.
    if (!s.VSync) QualitySettings::SetVSyncCount(0);
    w->mVSyncCountApplied = QualitySettings::VSyncCount();
    w->SetVSync(w->mVSyncCountApplied > 0);
    // The backend builds its shaders as it is made, so it has to come after the context is
    // current.
    auto backend = std::make_unique<GlBackend>();
    if (!backend->IsReady()) return R::Fail("shaders failed to build");
    w->mRenderer = std::make_unique<RenderSystem>(std::move(backend));
    w->mInput = std::make_unique<SdlInput>();
    Screen::Report(w->Width(), w->Height(), w->IsFullScreen());
    Input::SetScreenSize(w->Width(), w->Height());
    return R::Ok(std::move(w));
}

Window::~Window() {
    // mEngine is set only by AttachTo, so a window that was never attached has nothing to undo.
    // The hooks capture this window and use mRenderer and mInput, so they are cut before either is
    // reset; the engine must still be alive here.
    if (mEngine) {
        mHooks[0].Disconnect();
        mHooks[2].Disconnect();
        Input::Detach();
    }
    // GPU objects go while the context still exists.
    mRenderer.reset();
    mInput.reset();
    if (mContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// The drawable size is in pixels, the unit the renderer and the input layer are given, and can
// differ from the window's size in desktop units.
int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return h;
}

void Window::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Console::Warning(std::string("Window: full screen switch failed: ") + SDL_GetError());
}

// Asks SDL each time instead of keeping a flag, so a refused or outside switch cannot leave it
// stale. The desktop mode's bits include the plain full screen bit, so either kind counts.
bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool Window::SetVSync(bool on) {
    // A count of 2 makes each swap wait for two refreshes. The lower bound of 1 lets a caller turn
    // waiting on even while the setting is 0.
    const int interval = on ? std::max(1, QualitySettings::VSyncCount()) : 0;
    const bool ok = SDL_GL_SetSwapInterval(interval) == 0;
    mVSync = ok ? on : false;
    return ok;
}

double Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(mWindow);
    // SDL gives a refresh rate of 0 when it is unknown, which falls through to the default along
    // with failed lookups.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return QualitySettings::kDefaultFrameRate;
}

void Window::PaceFrame() {
    using Clock = std::chrono::steady_clock;
    // The settings may have changed this frame (the frame-rate regulator switches them).
    if (const int wanted = QualitySettings::VSyncCount(); wanted != mVSyncCountApplied) {
        mVSyncCountApplied = wanted;
        SetVSync(wanted > 0);
    }
    Clock::time_point now = Clock::now();
    // The first call has no earlier check to measure from, so it reports zero elapsed seconds.
    mIdle.Frame(mActivity, mPaced ? std::chrono::duration<double>(now - mLastCheck).count() : 0.0);
    mLastCheck = now;
    mActivity = false;
    const double full = QualitySettings::FrameInterval(RefreshRate());
    // Example for the earlier of the two times below: the last frame began at 1000 ms and planned
    // 1100, but activity has brought the interval back to 16 ms, so this frame is due at 1016.
    auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mIdle.Interval(full)));
    // Leaving the idle rate does not wait out the idle interval the last frame planned.
    const Clock::time_point due = std::min(mNextFrame, mLastPace + interval);
    if (mPaced && mIdle.IsIdle()) {
        // Idle frames are far apart: wait on the event queue so that input starts the next frame at once.
        while (now < due) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
            // The null event pointer leaves the event in the queue for PumpEvents to handle. Less
            // than a millisecond left truncates to 0, which would return at once and spin, so the
            // wait is at least 1 ms.
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long long>(1, left))) == 1) {
                mIdle.Wake();
                // Input ended the wait, so the next frame is planned at the full rate instead of
                // the idle interval computed above.
                interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(full));
                break;
            }
            now = Clock::now();
        }
        now = Clock::now();
    } else if (mPaced && now < due) {
        std::this_thread::sleep_until(due);
        // Counting from the planned time instead of the real wake-up keeps small oversleeps from
        // adding up over many frames.
        now = due;
    }
    mLastPace = now;
    // A frame that ran late starts the count again rather than rushing the next ones.
    mNextFrame = std::min((mPaced && now - mNextFrame < interval ? mNextFrame : now) + interval, now + interval);
    mPaced = true;
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
    // Sent for changes made by the user and by the program alike, so a full screen switch also
    // passes through here.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Screen::Report(Width(), Height(), IsFullScreen());
        Input::SetScreenSize(Width(), Height());
        break;
    // Only asks the application to quit; the SDL window stays until the destructor runs.
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    default: break;
    }
}

void Window::PumpEvents() {
    // The request is taken before polling, so size events the switch queues at once are handled in
    // this same pump. A request for the mode already in use is consumed without a switch.
    if (bool fullScreen = false; Screen::TakeFullScreenRequest(fullScreen) && fullScreen != IsFullScreen())
        SetFullScreen(fullScreen);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        else if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
        else if (e.type == SDL_APP_WILLENTERBACKGROUND) Application::SetPaused(true);
        else if (e.type == SDL_APP_DIDENTERFOREGROUND) Application::SetPaused(false);
        else if (mDeviceInput) mInput->HandleEvent(e);
        // Every event counts as activity, including device input that is ignored because
        // mDeviceInput is off. Two flags are needed because they are cleared at different times:
        // mActivity by PaceFrame, mInputSinceDraw by the next drawn frame.
        mActivity = true;
        mInputSinceDraw = true;
    }
    Screen::Report(Width(), Height(), IsFullScreen());
}

void Window::Present() { SDL_GL_SwapWindow(mWindow); }

// The hooks hold a raw pointer to this window and mEngine is not owned, so the engine has to
// outlive the window.
void Window::AttachTo(Engine& engine) {
    mEngine = &engine;
    mRenderer->BindTo(engine);
    // The pump goes first so this frame's events are applied by Input's own frame-start hook.
    mHooks[0] = engine.FrameStartHook.Add([this] { PumpEvents(); });
    Input::AttachTo(engine);
    mHooks[2] = engine.RenderHook.Add([this] {
        // With mDrawEvery = 3, frames 0, 3 and 6 are drawn. Skipped frames leave the digests, the
        // still count and mInputSinceDraw untouched, so input arriving between draws still counts
        // at the next one.
        if (mFramesSeen++ % static_cast<std::uint64_t>(mDrawEvery) != 0) return;
        const double start = ThreadCpuSeconds();
        mRenderer->RenderFrame(Width(), Height());
        // Something on screen moved since the last frame.
        const bool moved =
            mRenderer->LastSceneDigest() != mSceneDigest || mRenderer->LastOverlayDigest() != mOverlayDigest;
        // Three drawn frames with no events and unchanged digests bring the count to 3; one event
        // or one changed digest puts it back to 0.
        mStillFrames = moved || mInputSinceDraw ? 0 : mStillFrames + 1;
        mInputSinceDraw = false;
        if (moved) {
            mActivity = true;
            mSceneDigest = mRenderer->LastSceneDigest();
            mOverlayDigest = mRenderer->LastOverlayDigest();
        }
        Present();
        mLastDrawCpu = ThreadCpuSeconds() - start;
    });
}

} // namespace Quendra
