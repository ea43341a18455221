#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/console.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_scene.h"
#include "platform/render/render_system.h"

namespace Quendra {

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& s) {
    using R = Result<std::unique_ptr<Window>>;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        return R::Fail(std::string("SDL video init failed: ") + SDL_GetError());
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
    w->mWindow = SDL_CreateWindow(s.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(s.Width, 320),
                                  std::max(s.Height, 240), flags);
    if (!w->mWindow) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return R::Fail("cannot create window: " + why);
    }
    SDL_SetWindowMinimumSize(w->mWindow, 640, 360);
    w->mContext = SDL_GL_CreateContext(w->mWindow);
    if (!w->mContext || epoxy_gl_version() < 33) {
        const std::string why = w->mContext ? "OpenGL 3.3 is not available" : SDL_GetError();
        return R::Fail("cannot create GL context: " + why);
    }
    w->SetVSync(s.VSync);
    auto backend = std::make_unique<GlBackend>();
    if (!backend->IsReady()) return R::Fail("shaders failed to build");
    w->mRenderer = std::make_unique<RenderSystem>(std::move(backend));
    w->mInput = std::make_unique<SdlInput>();
    RenderScene::SetScreenSize(w->Width(), w->Height());
    Input::SetScreenSize(w->Width(), w->Height());
    return R::Ok(std::move(w));
}

Window::~Window() {
    if (mEngine) {
        mEngine->FrameStartHook.Remove(mHooks[0]);
        mEngine->RenderHook.Remove(mHooks[2]);
        Input::Detach();
    }
    // GPU objects go while the context still exists.
    mRenderer.reset();
    mInput.reset();
    if (mContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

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

bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool Window::SetVSync(bool on) {
    const bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    mVSync = ok ? on : false;
    return ok;
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        RenderScene::SetScreenSize(Width(), Height());
        Input::SetScreenSize(Width(), Height());
        break;
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    default: break;
    }
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        else if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
        else if (e.type == SDL_APP_WILLENTERBACKGROUND) Application::SetPaused(true);
        else if (e.type == SDL_APP_DIDENTERFOREGROUND) Application::SetPaused(false);
        else mInput->HandleEvent(e);
    }
}

void Window::Present() { SDL_GL_SwapWindow(mWindow); }

void Window::AttachTo(Engine& engine) {
    mEngine = &engine;
    // The pump goes first so this frame's events are applied by Input's own frame-start hook.
    mHooks[0] = engine.FrameStartHook.Add([this] { PumpEvents(); });
    Input::AttachTo(engine);
    mHooks[2] = engine.RenderHook.Add([this] {
        mRenderer->RenderFrame(Width(), Height());
        Present();
    });
}

} // namespace Quendra
