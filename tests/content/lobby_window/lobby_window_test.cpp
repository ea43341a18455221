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

namespace Quendra {
namespace {

struct LobbyWindow : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsScene> physics;
    std::unique_ptr<Window> window;
    EventToken uiPass = 0;
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "quendra-lobby-window";

    void SetUp() override {
        Input::Reset();
        std::filesystem::create_directories(shots);
        WebApiConnection::IsOfflineModeEnabled = true;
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
        webObject->AddComponent<WebApiConnection>();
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

} // namespace
} // namespace Quendra
