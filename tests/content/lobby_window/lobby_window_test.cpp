// A person's way from the lobby into a match against the computer and back, with the mouse, in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "lobby/lobby_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_render_pass.h"
#include "web/player_data.h"
#include "web/records/match_data.h"
#include "web/web_api_connection.h"
#include "content/tutorial/built_in_tutorial.h"
#include "match/v2_instantiator.h"
#include "match/v2_state_manager.h"
#include "modes/tutorial_game_data.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_mode.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings_store.h"
#include "realtime/records/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "tests/server/service_process/service_process.h"
#include "web/records/user_data.h"

namespace Quendra {
namespace {

struct LobbyWindow : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsScene> physics;
    std::unique_ptr<Window> window;
    EventToken uiPass = 0;
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "quendra-lobby-window";
    // Online: a fresh guest account on the local game service, as a first start makes it.
    bool online = false;
    std::unique_ptr<ServiceProcess> service;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        Input::Reset();
        std::filesystem::create_directories(shots);
        WebApiConnection::IsOfflineModeEnabled = !online;
        engine = std::make_unique<Engine>(EngineSettings{PhysicsSettings::kFixedStep});
        Engine::SetCurrent(engine.get());
        physics = std::make_unique<PhysicsScene>(*engine);
        WindowSettings settings;
        settings.VSync = false;
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        Window* w = window.get();
        uiPass = UI::UIRenderPass::AttachTo(*engine, [w] { return &w->Renderer().Overlay(); },
                                            [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        w->AttachTo(*engine);
        LoadingScene::LoadBuiltInLanguage();
        GameObject* webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        if (online) {
            SettingsStore::StartShared(shots / "client");
            auto started = ServiceProcess::Start(shots / "service");
            ASSERT_TRUE(started) << started.Error();
            service = std::move(started.Value());
            web->Initialize();
            web->Host = service->Host();
            web->ApiHost = service->Host() + "api/";
            web->SignalRHost = service->Host() + "signalr/";
            web->ContentHost = service->ContentHost();
            web->InitLoginProvider(QuendraService::LoginProvider::Guest);
            ASSERT_TRUE(StepUntil([&] { return web->PlayerData && web->PlayerData->GameData; }, 3000));
        }
        LobbyScene::Register();
        SceneManager::LoadScene(1);
    }
    void TearDown() override {
        if (engine) engine->Shutdown();
        if (engine && uiPass) engine->RenderHook.Remove(uiPass);
        window.reset();
        physics.reset();
        engine.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
        service.reset();
        if (online) SettingsStore::StopShared();
        std::error_code ec;
        if (online) std::filesystem::remove_all(shots / "service", ec);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->RunFrame();
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    LobbyManager* Lobby() {
        GameObject* go = GameObject::Find("LobbyCanvas");
        return go ? go->GetComponent<LobbyManager>() : nullptr;
    }
    void Click(const std::string& objectName) {
        GameObject* go = GameObject::Find(objectName);
        ASSERT_NE(go, nullptr) << objectName;
        const Vector2 at = go->GetComponent<UI::RectTransform>()->ScreenRect().Center();
        ScriptedInput::MoveMouse(at);
        Step(2);
        ScriptedInput::PressMouse(0);
        Step(2);
        ScriptedInput::ReleaseMouse(0);
        Step(2);
    }
    void Shot(const std::string& name) {
        window->Renderer().RequestFrameCapture((shots / name).string());
        Step();
    }
};

TEST_F(LobbyWindow, FromTheLobbyIntoAComputerMatchAndBack) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    Shot("1-main.png");
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel()->PanelType == PanelType::ChooseSinglePlayerMode && !Lobby()->IsShowHideAnimationActive(); }));
    Shot("2-offline-modes.png");
    Click("VersusBotButton");
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel()->PanelType == PanelType::Transition; }));
    Shot("3-transition.png");

    V2KorvelGameManager* gm = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        gm = go ? go->GetComponent<V2KorvelGameManager>() : nullptr;
        return gm && gm->IsGameStarted;
    }, 3000));
    EXPECT_TRUE(gm->IsVersusAI);
    Step(60);
    Shot("4-match.png");

    // The match's way out loads the lobby again, which opens on its main panel.
    gm->IngameUIManager->DirectReturnToLobby();
    ASSERT_TRUE(StepUntil([&] { return SceneManager::GetActiveScene().Name() == "Lobby" && Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    Shot("5-back-in-lobby.png");
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
    EXPECT_TRUE(GameObject::Find("MainPanel")->ActiveInHierarchy());
    for (const char* name : {"1-main.png", "4-match.png", "5-back-in-lobby.png"}) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

// A first-time player: the lobby opens on the tutorial, which leads into the guided first match; the
// shot is made and the match against the computer follows.
struct TutorialWindow : LobbyWindow {
    TutorialWindow() { online = true; }
    std::pair<int, int> At() const {
        const TutorialStep* step = TutorialManager::Instance().CurrentTutorialStep();
        return step ? std::pair{step->ModuleId, step->StepId} : std::pair{0, 0};
    }
};

TEST_F(TutorialWindow, AFreshAccountIsLedThroughTheTutorialMatch) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    GameObject* overlay = GameObject::Find("Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy()) << "module 1 opens for a fresh account";
    EXPECT_EQ(At(), (std::pair{1, 1}));
    Shot("tutorial-1-welcome.png");
    Click("NextButton");
    EXPECT_EQ(At(), (std::pair{1, 2}));
    Shot("tutorial-2-step.png");
    Click("NextButton");
    EXPECT_EQ(At(), (std::pair{1, 3}));
    EXPECT_EQ(GameObject::Find("NextButton"), nullptr) << "the player picks a game here";
    Shot("tutorial-3-pick-a-game.png");
    // Play picks eight-ball, the one game offered, and the tutorial match loads.
    Click("PlayButton");
    EXPECT_EQ(At(), (std::pair{1, 4}));
    Step(5);
    Shot("tutorial-4-transition.png");

    V2KorvelGameManager* gm = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            gm = go ? go->GetComponent<V2KorvelGameManager>() : nullptr;
            return gm && gm->IsGameStarted;
        },
        3000));
    ASSERT_TRUE(gm->IsTutorial);
    auto* mode = gm->TableInstantiator->SelectedTable()->GetComponentInChildren<TutorialMode>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(StepUntil([&] { return gm->IsCueEnabled() && gm->GameStateManager->CurrentState() == 1; }, 3000));
    Step(60);
    Shot("tutorial-5-match.png");
    // The pot of the 8 into the corner beyond it, from the layout once the balls rest there; a miss is
    // laid out again for another try.
    auto at = [&](int id) {
        for (const auto& b : gm->Balls())
            if (b->GetComponent<V2Ball>()->ID == id) return b->GetComponent<Rigidbody>()->Position();
        return Vector3{};
    };
    const Vector3 cue = TutorialGameData::BallPositions.at(0).ToVector3(),
                  ball = TutorialGameData::BallPositions.at(8).ToVector3();
    const Vector3 pocket{12.7f, 0, 6.35f};
    const Vector3 ghost = ball - Vector3{pocket.x - ball.x, 0, pocket.z - ball.z}.Normalized() * 0.5715f;
    for (int attempt = 0; attempt < 3 && !mode->Judge()->TutorialSuccess(); ++attempt) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return gm->CheckBallsResting() && gm->IsCueEnabled() && gm->GameStateManager->CurrentState() == 1 &&
                       Vector3::Distance(at(8), ball) < 0.2f && Vector3::Distance(at(0), cue) < 0.2f;
            },
            3000));
        gm->HitCueBall(QuendraNetwork::HitBallData(Vector3{ghost.x - cue.x, 0, ghost.z - cue.z}.Normalized(), {},
                                                   gm->WhiteBall->MaxPower() * 0.45f));
        StepUntil([&] { return mode->Judge()->TutorialSuccess(); }, 1500);
    }
    ASSERT_TRUE(mode->Judge()->TutorialSuccess());
    Step(20);
    Shot("tutorial-6-completed.png");
    EXPECT_EQ(At(), (std::pair{1, 4})) << "module 1 waits for the match against the computer";
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            gm = go ? go->GetComponent<V2KorvelGameManager>() : nullptr;
            return gm && gm->IsGameStarted && gm->IsVersusAI;
        },
        3000));
    Step(60);
    Shot("tutorial-7-versus-computer.png");

    // The match's end closes the first module: back in the lobby its closing step shows and the service
    // hears that the module is done.
    gm->IsGameOver = true;
    Step(2);
    EXPECT_EQ(At(), (std::pair{1, 5}));
    auto user = web->PlayerData->UserData;
    gm->IngameUIManager->DirectReturnToLobby();
    ASSERT_TRUE(StepUntil(
        [&] { return SceneManager::GetActiveScene().Name() == "Lobby" && Lobby() && Lobby()->CurrentPanel(); }));
    ASSERT_TRUE(StepUntil(
        [&] { return !TutorialManager::IsDue(user->TutorialState, QuendraService::TutorialState::Module1); }, 600));
    Step(30);
    Shot("tutorial-8-module-done.png");
    EXPECT_TRUE(GameObject::Find("Overlay") && GameObject::Find("Overlay")->ActiveInHierarchy());
}

} // namespace
} // namespace Quendra
