// Resident memory over a session of lobby and matches, in the window against the local service (run under
// scripts/with-display.sh): a fresh guest reaches the lobby, then plays QUENDRA_LOOPS (50) rounds of
// lobby -> match against the computer -> result -> lobby. Prints resident memory and the heap in use after
// the lobby came up and at every tenth of the loops, with the growth after the first tenth.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include "app_context.h"
#include "content/lobby/lobby_scene.h"
#include "content/match/match_scene_builder.h"
#include "lobby/lobby_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_render_pass.h"
#include "records/realtime/player_game_result_type.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"

using namespace Quendra;

namespace {

// The second field of statm is the resident size in pages; the first is read only to get past it.
// With 4096-byte pages, 25600 pages give 100.0 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// uordblks counts the bytes in use inside the allocator's arenas and hblkhd those in blocks mapped
// on their own, so large allocations need the second term. Freed memory that the allocator keeps
// shows in the resident figure but not here.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Looked up by name at each call, so no pointer is kept across a scene change; null while there is
// no such object or it lacks the component.
LobbyManager* Lobby() {
    GameObject* go = GameObject::Find("LobbyCanvas");
    return go ? go->GetComponent<LobbyManager>() : nullptr;
}

V2MatchView* Match() {
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    return go ? go->GetComponent<V2MatchView>() : nullptr;
}

// True only when a panel is current, the loading panel is hidden and no show or hide animation
// runs. The null check comes first because this is polled while the lobby may not exist yet.
bool LobbyReady() {
    LobbyManager* lobby = Lobby();
    return lobby && lobby->CurrentPanel() && !lobby->LoadingPanel->ActiveSelf() && !lobby->IsShowHideAnimationActive();
}

void LobbyMemory(benchmark::State& state) {
    const char* loopsText = std::getenv("QUENDRA_LOOPS");
    // At least 10 rounds, because loops / 10 is the divisor for the readings below and would be 0
    // for 9 or fewer. Text that is not a number reads as 0 and so also gives 10.
    const int loops = loopsText ? std::max(10, std::atoi(loopsText)) : 50;
    // The process id keeps runs at the same time apart; anything left in a folder of that name is
    // cleared before use.
    const auto folder = std::filesystem::temp_directory_path() / ("quendra-lobby-memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ServiceClient::Reset(folder);
    auto service = ServiceProcess::Start(folder / "service");
    if (!service) return state.SkipWithError(service.Error().c_str());

    // The game's services, as the game provides them at start-up (settings in memory).
    AppContext context;
    auto engine = std::make_unique<Engine>(EngineSettings{PhysicsSettings::kFixedStep});
    Engine::SetCurrent(engine.get());
    context.Bind(*engine);
    WindowSettings settings;
    settings.VSync = false;
    settings.DeviceInput = false;
    auto window = Window::Open(settings);
    if (!window) return state.SkipWithError(window.Error().c_str());
    Window* w = window.Value().get();
    // Both callbacks hold the raw window pointer, so the pass has to be disconnected before the
    // window goes. The size is asked for at each call rather than stored.
    EventConnection uiPass = UI::UIRenderPass::AttachTo(
        *engine, [w] { return &w->Renderer().Overlay(); },
        [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
    w->AttachTo(*engine);
    // The physics scene detaches from the engine when it goes, so it goes first.
    auto physics = std::make_unique<PhysicsScene>(*engine);
    // The hosts come from the running service, so it has to be started before this. The scenes are
    // registered before the first one is loaded.
    ServiceClient::RegisterLoadingScene(folder / "cache", service.Value()->Host(), service.Value()->ContentHost());
    SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
    MatchSceneBuilder::RegisterScenes();
    SceneManager::LoadScene(0);

    // Runs frames until `done` holds, or gives false once the time is up. The condition is tested
    // first, so one that already holds costs no frame. The limit is wall-clock time and is checked
    // between frames only. The short sleep keeps the wait from spinning.
    const auto until = [&](const std::function<bool()>& done, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame();
    };
    for (auto _ : state) {
        if (!until(LobbyReady, 60)) return state.SkipWithError("the lobby did not come up");
        // The greeting's tour, when it shows, is skipped as a player may.
        if (LobbyManager* lobby = Lobby()) lobby->CloseAllPopups();
        frames(60);
        std::printf("%-10s resident %7.1f MB  heap %7.1f MB\n", "lobby", ResidentMegabytes(), HeapMegabytes());
        // The baseline for the growth figures. It is taken after the first tenth of the rounds
        // rather than at the first lobby, so what the early rounds load once is not counted as
        // growth.
        double afterFirstTenth = 0;
        for (int loop = 1; loop <= loops; ++loop) {
            // Each round starts from a lobby that has passed LobbyReady, either before the loop or
            // at the end of the previous round.
            Lobby()->EnterVersusAI(false, false);
            if (!until(
                    [] {
                        // Looked up again at each poll, since the match object may not exist until
                        // some frames after the request.
                        V2MatchView* gm = Match();
                        return gm && gm->IsStarted();
                    },
                    60))
                return state.SkipWithError("the match did not start");
            frames(30);
            // The game ends as a last shot would end it: this seat won.
            V2MatchView* gm = Match();
            using R = QuendraNetwork::PlayerGameResultType;
            // Both seats get their result before the report is made, as the call itself takes no
            // argument that names the winner.
            gm->Players()->ThisPlayer()->PlayerGameResult = R::Win;
            gm->Players()->OtherPlayer()->PlayerGameResult = R::Lost;
            gm->Commands().ReportGameResult();
            IngameUIManager* hub = gm->Interface().Get();
            if (!until([hub] { return hub->MatchResultPanel->IsVisible(); }, 60))
                return state.SkipWithError("no result");
            frames(30);
            // Leaves through the button's own handler, so the round takes the same way back to the
            // lobby as a click.
            hub->MatchResultPanel->OnLobbyButtonClicked();
            if (!until(LobbyReady, 60)) return state.SkipWithError("the lobby did not come back");
            if (LobbyManager* lobby = Lobby()) lobby->CloseAllPopups();
            frames(30);
            // With 50 rounds the readings come at 5, 10 and so on up to 50. A number that does not
            // divide by ten gives more of them: 25 rounds step by 2 and print 12 lines.
            if (loop % (loops / 10) != 0) continue;
            const double resident = ResidentMegabytes();
            // Stored before the line is printed, so the first reading shows +0.0 %. From a
            // baseline of 200 MB, a later 210 MB shows +5.0 %.
            if (loop == loops / 10) afterFirstTenth = resident;
            std::printf("loop %-5d resident %7.1f MB  heap %7.1f MB  since the first tenth %+6.1f %%\n", loop, resident,
                        HeapMegabytes(), 100.0 * (resident - afterFirstTenth) / afterFirstTenth);
            // Output to a pipe or file is buffered in blocks; flushing lets a long run be followed
            // as it goes.
            std::fflush(stdout);
        }
        // Read afresh after the last round, so these can differ a little from the last printed
        // line, and they cover rounds after the last reading.
        state.counters["resident_MB"] = ResidentMegabytes();
        state.counters["growth_after_first_tenth_pct"] =
            100.0 * (ResidentMegabytes() - afterFirstTenth) / afterFirstTenth;
    }
    // The order matters: the interface pass lets go before the window it points to is destroyed,
    // and the engine outlives the physics scene built on it. The service stops once the game's
    // side is gone, and the folder is removed last, after the service and the settings store have
    // finished with it.
    engine->Shutdown();
    uiPass.Disconnect();
    window.Value().reset();
    physics.reset();
    engine.reset();
    service.Value().reset();
    SettingsStore::StopShared();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing at the end of a finished run.
    std::filesystem::remove_all(folder, ec);
}

} // namespace

// One iteration is the whole session, since the rounds are counted inside the function; the time
// reported covers the wait for the lobby and all the rounds, but not the set-up before them.
BENCHMARK(LobbyMemory)->Iterations(1)->Unit(benchmark::kSecond);
