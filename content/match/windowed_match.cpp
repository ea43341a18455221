#include "content/match/windowed_match.h"

#include "frame/settings/fps_regulator.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_render_pass.h"

namespace Quendra {

// One fixed step for the whole game: the physics module chose it.
WindowedMatch::WindowedMatch() : mEngine(EngineSettings{PhysicsSettings::kFixedStep}), mPhysics(mEngine) {}

WindowedMatch::~WindowedMatch() {
    // The scenes go while the window and the physics they use are still there.
    SceneManager::SceneLoaded().Remove(mSceneLoaded);
    mEngine.Shutdown();
    mUiPass.Disconnect();
}

Result<std::unique_ptr<WindowedMatch>> WindowedMatch::Open(const LocalMatchLauncher::Options& options,
                                                           const WindowSettings& settings) {
    std::unique_ptr<WindowedMatch> match(new WindowedMatch());
    auto window = Window::Open(settings);
    if (!window) return Result<std::unique_ptr<WindowedMatch>>::Fail(window.Error());
    match->mWindow = std::move(window.Value());
    Window* w = match->mWindow.get();
    // The HUD fills the 2D list before the window draws the frame.
    match->mUiPass = UI::UIRenderPass::AttachTo(
        match->mEngine, [w] { return &w->Renderer().Overlay(); },
        [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
    w->AttachTo(match->mEngine);
    // Once the match scene is in, its regulator measures whether this machine keeps the frame rate.
    match->mSceneLoaded = SceneManager::SceneLoaded().AddStatic([](Scene, LoadSceneMode) {
        if (FPSRegulator* regulator = Object::FindObjectOfType<FPSRegulator>()) regulator->StartRegulation();
    });
    LocalMatchLauncher::Launch(options);
    return Result<std::unique_ptr<WindowedMatch>>::Ok(std::move(match));
}

} // namespace Quendra
