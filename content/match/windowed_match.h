#pragma once
#include <memory>
#include "content/match/local_match_launcher.h"
#include "platform/core/event.h"
#include "platform/core/result.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/physics/physics_scene.h"
#include "platform/render/window.h"
#include "platform/render/window_settings.h"

namespace Quendra {

// A local match in the desktop window: the engine at the physics step with its physics scene, the window
// drawing the table with the HUD over it, and the match scene loaded. Main thread.
class WindowedMatch {
public:
    // Opens the window and launches the match; fails with the reason when no window opens.
    static Result<std::unique_ptr<WindowedMatch>> Open(const LocalMatchLauncher::Options& options,
                                                       const WindowSettings& settings = {});
    ~WindowedMatch();
    WindowedMatch(const WindowedMatch&) = delete;
    WindowedMatch& operator=(const WindowedMatch&) = delete;

    // The engine running the match; one RunFrame is one frame of play.
    Engine& GetEngine() { return mEngine; }
    // The window the match draws into.
    Window& GetWindow() { return *mWindow; }

private:
    WindowedMatch();

    Engine mEngine;
    EngineScope mEngineCurrent{mEngine};
    PhysicsScene mPhysics;
    std::unique_ptr<Window> mWindow;
    EventConnection mUiPass;
    EventToken mSceneLoaded = 0;
};

} // namespace Quendra
