#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/core/event.h"
#include "platform/core/result.h"
#include "platform/engine/idle_regulator.h"
#include "platform/render/window_settings.h"

struct SDL_Window;
union SDL_Event;

namespace Quendra {

class Engine;
class RenderSystem;
class SdlInput;

// The desktop window: SDL2 with an OpenGL 3.3 core context, its render system (GL backend) and the
// SDL event pump. Each frame PumpEvents feeds input and reports focus, minimise (pause) and close (quit)
// to the Application; closing quits cleanly. Landscape: the window keeps at least a 4:3-wide minimum size.
// One window per process. Main thread only.
class Window {
public:
    // Opens the window, or fails (no display, no GL 3.3) with the reason.
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending SDL events; call at the start of a frame (AttachTo does it from the input hook).
    void PumpEvents();
    // Shows the drawn frame.
    void Present();
    // Hooks the window into the engine: events and Input::BeginFrame at frame start, the fixed-step
    // input snapshot, and render then present at the render point.
    void AttachTo(Engine& engine);

    int Width() const;
    int Height() const;
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    // 1 to wait for the display's refresh, 0 not to; false when the driver refuses.
    bool SetVSync(bool on);
    bool VSync() const { return mVSync; }
    // Ends a frame of the run loop at the pace QualitySettings asks for: the swap waits for the display
    // when vertical sync works, and the thread sleeps out the rest of the frame's time either way (a
    // virtual display swaps at once). While nothing on screen moves and no input comes the frames slow to
    // the idle rate; input during the wait starts the next frame at once.
    void PaceFrame();
    // Whether the frames run at the idle rate now.
    bool IsIdle() const { return mIdle.IsIdle(); }
    // Drawn frames in a row that read no input and showed nothing new: the stillness the idle rate waits for.
    int StillFrames() const { return mStillFrames; }
    // The display's refresh rate in Hz (the platform's default rate when it does not say).
    double RefreshRate() const;
    // Main-thread CPU seconds the last frame's draw and swap took (our draw lists and the GL driver).
    double LastDrawCpuSeconds() const { return mLastDrawCpu; }
    // Draws only every `frames`-th engine frame (1: every frame), for runs that play faster than they
    // need to be watched; events are still read every frame.
    void DrawEvery(int frames) { mDrawEvery = frames > 1 ? frames : 1; }
    RenderSystem& Renderer() { return *mRenderer; }
    SDL_Window* Handle() const { return mWindow; }

private:
    Window() = default;
    void HandleWindowEvent(const SDL_Event& e);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mVSync = false;
    int mVSyncCountApplied = -1;
    bool mPaced = false;
    // Input or a change on screen since the last PaceFrame, and the digests of the last drawn frame.
    bool mActivity = true;
    bool mDeviceInput = true;
    uint64_t mSceneDigest = 0, mOverlayDigest = 0;
    bool mInputSinceDraw = false;
    int mStillFrames = 0;
    IdleRegulator mIdle;
    // When the last frame began (after its wait), and when the last PaceFrame was called.
    std::chrono::steady_clock::time_point mLastPace, mLastCheck;
    double mLastDrawCpu = 0.0;
    int mDrawEvery = 1;
    std::uint64_t mFramesSeen = 0;
    std::chrono::steady_clock::time_point mNextFrame;
    std::unique_ptr<RenderSystem> mRenderer;
    std::unique_ptr<SdlInput> mInput;
    Engine* mEngine = nullptr;
    // Frame-start pump and render hooks (index 1 unused).
    EventConnection mHooks[3];
};

} // namespace Quendra
