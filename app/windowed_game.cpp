#include "windowed_game.h"
#include "app_context.h"
#include "lobby_duel.h"
#include "startup_markers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "content/loading/loading_scene.h"
#include "frame/debug/capture_frames.h"
#include "frame/debug/debug_object.h"
#include "frame/debug/developer_overlay.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "content/lobby/lobby_scene.h"
#include "content/match/developer_match_tools.h"
#include "content/match/local_match_launcher.h"
#include "content/match/windowed_match.h"
#include "content/visuals/table_showcase.h"
#include "platform/audio/audio_device.h"
#include "platform/core/console.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/http/http_client.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_render_pass.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// The game needs a display; without one it says so and stops (--headless runs without).
int NoDisplay(const std::string& why) {
    std::fprintf(stderr, "quendra: cannot open the game window: %s; use --headless to run without one\n", why.c_str());
    return 3;
}
} // namespace

int RunWindowedGame(AppContext& context, int argc, char** argv) {
    WindowSettings settings;
    long frames = 0;
    std::string screenshot;
    std::string captureFolder;
    int captureRate = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--help") == 0) return -1;
        if (std::strcmp(argv[i], "--fullscreen") == 0) settings.FullScreen = true;
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[i + 1];
        if (std::strcmp(argv[i], "--capture-frames") == 0 && i + 1 < argc) captureFolder = argv[i + 1];
        if (std::strcmp(argv[i], "--capture-rate") == 0 && i + 1 < argc)
            captureRate = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
    }
    std::string matchError;
    std::optional<LocalMatchLauncher::Options> options = LocalMatchLauncher::Parse(argc, argv, matchError);
    bool showcase = false;
    bool hotseat = false;
    bool offline = false;
    bool developer = false;
    bool markers = false;
    for (int i = 1; i < argc; ++i) {
        developer = developer || std::strcmp(argv[i], "--developer") == 0;
        markers = markers || std::strcmp(argv[i], "--startup-markers") == 0;
        showcase = showcase || std::strcmp(argv[i], "--showcase") == 0;
        hotseat = hotseat || std::strcmp(argv[i], "--hotseat") == 0;
        offline = offline || std::strcmp(argv[i], "--offline") == 0;
    }
    // The game opens on the loading screen, which logs in and goes on to the lobby; --hotseat opens an
    // eight-ball hot-seat match for two people at this screen (and the match options the match given);
    // --showcase shows the table from an orbiting camera.
    if (!options && hotseat) options = LocalMatchLauncher::Options{};
    const bool startUp = !options && !showcase;
    std::unique_ptr<WindowedMatch> match;
    std::unique_ptr<Engine> showcaseEngine;
    std::unique_ptr<Window> showcaseWindow;
    EventConnection showcaseUiPass;
    std::unique_ptr<PhysicsScene> physics;
    if (options) {
        auto opened = WindowedMatch::Open(*options, settings);
        if (!opened) return NoDisplay(opened.Error());
        match = std::move(opened.Value());
        context.Bind(match->GetEngine());
        if (developer) {
            Window* w = &match->GetWindow();
            DeveloperOverlay::Attach(
                match->GetEngine(), [w] { return &w->Renderer().Overlay(); },
                [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        }
    } else {
        // One fixed step for the whole game: the physics module chose it.
        showcaseEngine = std::make_unique<Engine>(EngineSettings{PhysicsSettings::kFixedStep});
        Engine::SetCurrent(showcaseEngine.get());
        context.Bind(*showcaseEngine);
        // The matches the lobby starts play on this engine: their balls need its physics world.
        physics = std::make_unique<PhysicsScene>(*showcaseEngine);
        auto window = Window::Open(settings);
        if (!window) return NoDisplay(window.Error());
        showcaseWindow = std::move(window.Value());
        if (startUp) {
            Window* w = showcaseWindow.get();
            showcaseUiPass = UI::UIRenderPass::AttachTo(
                *showcaseEngine, [w] { return &w->Renderer().Overlay(); },
                [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
            // Drawn after the interface and before the window presents the frame.
            if (developer)
                DeveloperOverlay::Attach(
                    *showcaseEngine, [w] { return &w->Renderer().Overlay(); },
                    [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        }
        showcaseWindow->AttachTo(*showcaseEngine);
        if (startUp) {
            WebApiConnection::IsOfflineModeEnabled = offline;
            const auto cache = context.Settings().FilePath().empty()
                                   ? std::string()
                                   : (context.Settings().FilePath().parent_path() / "cache").string();
            LoadingScene::Register(cache);
            // The real lobby in place of the loading scene's placeholder, and the matches it starts.
            LobbyScene::Register();
        } else {
            SceneManager::RegisterScene(0, "Table",
                                        [](Scene) { TableShowcase::Build(QuendraService::GameType::EightBall); });
        }
        SceneManager::LoadScene(0);
    }
    Engine& engine = match ? match->GetEngine() : *showcaseEngine;
    Window& window = match ? match->GetWindow() : *showcaseWindow;
    AudioDevice::Open();
    engine.FrameStartHook.AddStatic([] { AudioDevice::Update(Time::UnscaledDeltaTime()); });
    // Developers may record the frames (--capture-frames FOLDER [--capture-rate N]).
    if (developer && !captureFolder.empty()) {
        auto* capture = GameObject::Create("CaptureFrames")->AddComponent<CaptureFrames>();
        Object::DontDestroyOnLoad(capture->GetGameObject());
        capture->folder = captureFolder;
        if (captureRate > 0) capture->frameRate = captureRate;
    }
    // A live or versus-computer match with --autoplay: this seat plays its turns itself in the window
    // (scripted shots), as the headless seat does, and the screenshot shows the result.
    bool autoplay = false;
    for (int i = 1; i < argc; ++i) autoplay = autoplay || std::strcmp(argv[i], "--autoplay") == 0;
    const bool versusComputer = match && options->TheMatchType == QuendraService::MatchType::VersusAI;
    if (match && autoplay && (!options->Room.empty() || versusComputer)) {
        // Played at the speed of the physics steps: a drawn frame every few of them is enough to watch.
        window.DrawEvery(6);
        const int code = versusComputer ? LocalMatchLauncher::PlayVersusComputer(engine, *options)
                                        : LocalMatchLauncher::PlayLive(engine, *options);
        window.DrawEvery(1);
        // The result panel has shown for a moment when the frame is saved with its interface.
        for (int i = 0; i < 90; ++i) {
            if (!screenshot.empty() && i == 88) window.Renderer().RequestFrameCapture(screenshot);
            engine.Step(PhysicsSettings::kFixedStep);
        }
        engine.Shutdown();
        AudioDevice::Close();
        return code;
    }
    // --autoplay --duel send|accept: a lobby seat that duels its friend and plays the match by itself.
    for (int i = 1; i + 1 < argc && startUp && autoplay; ++i)
        if (std::strcmp(argv[i], "--duel") == 0) {
            const int code = PlayLobbyDuel(engine, window, std::strcmp(argv[i + 1], "send") == 0, screenshot);
            engine.Shutdown();
            AudioDevice::Close();
            return code;
        }
    bool cueBallLabelled = false;
    // A developer's match, also one started from the lobby, gets the harness and the free camera.
    std::optional<DeveloperMatchTools::Watch> developerTools;
    if (developer) developerTools.emplace(engine);
    // --startup-markers: the start-up benchmark reads when the screens were drawn.
    std::optional<StartupMarkers> startupMarkers;
    if (markers && startUp) startupMarkers.emplace();
    for (long frame = 0; !Application::IsQuitRequested() && (frames <= 0 || frame < frames); ++frame) {
        // In a developer's match the cue ball carries a label with its name and position.
        if (developer && match && !cueBallLabelled)
            if (V2CueBall* cue = Object::FindObjectOfType<V2CueBall>())
                if (V2Ball* ball = cue->GetGameObject()->GetComponent<V2Ball>(); ball && ball->RenderedBall) {
                    // On the drawn copy, which stands where the player sees the ball.
                    ball->RenderedBall->GetGameObject()->AddComponent<DebugObject>()->InfoOffset = {24, 24};
                    cueBallLabelled = true;
                }
        if (developerTools) developerTools->Frame();
        // The last frame of a timed run is saved with its HUD.
        if (!screenshot.empty() && frame + 1 == frames) window.Renderer().RequestFrameCapture(screenshot);
        engine.RunFrame();
        if (startupMarkers) startupMarkers->FrameShown();
        window.PaceFrame();
    }
    if (!screenshot.empty() && frames <= 0) {
        const auto saved = window.Renderer().SaveScreenshot(screenshot);
        if (!saved) Console::Error("Screenshot failed: " + saved.Error());
    }
    engine.Shutdown();
    AudioDevice::Close();
    return 0;
}

} // namespace Quendra
