// A person's way from the lobby into a match against the computer and back, with the mouse, in a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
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
#include "platform/storage/settings_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle.h"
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

// SDL's virtual gamepad, attached as a game controller for one test.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    VirtualPad() {
        // Window tests run side by side on one display, so this window may lose the focus; the pad still counts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() {
        if (!joystick) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
};

// The same way with SDL's virtual gamepad alone: up to the settings button, into the settings page,
// along the quality row, and a new quality stored; Back leaves the page.
TEST_F(LobbyWindow, APadOpensTheSettingsAndChangesTheQuality) {
    SettingsStore::Shared().SetInt("VideoSettings", 0);
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    VirtualPad pad;
    ASSERT_TRUE(pad.joystick) << SDL_GetError();
    Step(5);
    ASSERT_TRUE(Input::GamepadConnected()) << "the virtual pad reaches the input facade as a game controller";
    LobbyManager* lobby = Lobby();
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, 1);
        Step(2);
        SDL_JoystickSetVirtualButton(pad.joystick, button, 0);
        Step(2);
    };
    auto selected = [] {
        return UI::EventSystem::Current() ? UI::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
    };
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(selected(), nullptr) << "the first press brings the focus to the main page";
    EXPECT_EQ(selected()->Name(), "PlayButton");
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->Name(), "SettingsButton");
    press(SDL_CONTROLLER_BUTTON_A);
    Step(60);
    auto* page = dynamic_cast<SettingsPanel*>(lobby->CurrentPanel());
    ASSERT_NE(page, nullptr) << "Submit on the settings button opens the settings page";
    ASSERT_EQ(selected(), page->LowGraphicQualityToggle->GetGameObject());
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(selected(), page->HighGraphicQualityToggle->GetGameObject());
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(page->HighGraphicQualityToggle->IsOn());
    EXPECT_EQ(SettingsStore::Shared().GetInt("VideoSettings", -1), 2);
    Shot("settings-page.png");
    // The same page in Thai and in Korean, to look at the fallback fonts.
    for (int language : {4, 5}) {
        page->LanguageDropdown->OnLanguageIDChanged(language);
        Shot("settings-page-" + SettingsManager::LanguageName(language) + ".png");
    }
    page->LanguageDropdown->OnLanguageIDChanged(0);
    press(SDL_CONTROLLER_BUTTON_BACK);
    Step(60);
    EXPECT_NE(lobby->CurrentPanel(), page) << "Back leaves the page";
}

} // namespace
} // namespace Quendra
