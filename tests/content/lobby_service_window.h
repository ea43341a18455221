#pragma once
// The lobby in a window against the local service: the loading scene logs a fresh account in, the
// lobby scene opens, and the match scene only counts its loads.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_render_pass.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "web/records/login_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

struct LobbyServiceWindow : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    EventConnection uiPass;
    std::filesystem::path folder;
    std::filesystem::path shots = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::unique_ptr<ServiceProcess> service;
    // The service's settings and data files in place of the shipped ones, when a test sets it before SetUp.
    std::filesystem::path serviceContent;
    int matchLoads = 0;

    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("quendra-lobby-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(shots);
        ServiceClient::Reset(folder);
        auto started = ServiceProcess::Start(folder / "service", 0, serviceContent);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());

        engine = std::make_unique<Engine>(EngineSettings{PhysicsSettings::kFixedStep});
        Engine::SetCurrent(engine.get());
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = false; // input comes from the script alone
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        Window* w = window.get();
        uiPass = UI::UIRenderPass::AttachTo(
            *engine, [w] { return &w->Renderer().Overlay(); },
            [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        w->AttachTo(*engine);
        const std::string host = service->Host();
        const std::string contentHost = service->ContentHost();
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        // The live match itself is not under test here: its load is counted.
        SceneManager::RegisterScene(LobbyManager::MATCH_SCENE_INDEX, "Match", [this](Scene) { ++matchLoads; });
        SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil(
            [&] { return Lobby() && Lobby()->CurrentPanel() && Web()->PlayerData && Web()->PlayerData->LoginData; }));
    }
    void TearDown() override {
        if (engine) engine->Shutdown();
        uiPass.Disconnect();
        window.reset();
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The deadline only ends a run that went wrong; the waits are for what the lobby shows.
    bool StepUntil(const std::function<bool()>& done, int seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void Settle() {
        StepUntil([&] { return !Lobby()->IsShowHideAnimationActive(); });
        Frames(20);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame();
    }
    void Shot(const std::string& name) {
        window->Renderer().RequestFrameCapture((shots / name).string());
        engine->RunFrame();
    }
    LobbyManager* Lobby() {
        GameObject* go = GameObject::Find("LobbyCanvas");
        return go ? go->GetComponent<LobbyManager>() : nullptr;
    }
    WebApiConnection* Web() { return GameObject::Find("WebConnection")->GetComponent<WebApiConnection>(); }
    void Click(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ClickObject(go);
    }
    void ClickObject(GameObject* go) {
        ASSERT_TRUE(go->ActiveInHierarchy()) << go->Name();
        ScriptedInput::MoveMouse(go->GetComponent<UI::RectTransform>()->ScreenRect().Center());
        engine->RunFrame();
        engine->RunFrame();
        ScriptedInput::PressMouse(0);
        engine->RunFrame();
        engine->RunFrame();
        ScriptedInput::ReleaseMouse(0);
        engine->RunFrame();
        engine->RunFrame();
    }
    // False while no lobby stands (the match scene loaded over it): a wait reads no panel of a scene gone.
    bool Shown(PanelType type) {
        LobbyManager* lobby = Lobby();
        return lobby && lobby->CurrentPanel() && lobby->CurrentPanel()->PanelType == type &&
               !lobby->IsShowHideAnimationActive();
    }
    void BackToMain() {
        while (Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType != PanelType::Main) {
            Lobby()->Back();
            Settle();
        }
    }
    // The new account's tour is skipped as the player may, and the rookie pack claimed when it shows.
    void SkipTheTour() {
        Settle();
        if (GameObject* skip = GameObject::Find("SkipAllButton"); skip && skip->ActiveInHierarchy()) ClickObject(skip);
        Settle();
        ClaimTheRookiePack();
    }
    void ClaimTheRookiePack() {
        if (Shown(PanelType::RookiePackPanel)) {
            Click("RookieClaimButton");
            Settle();
        }
    }
    template <class P>
    P* Panel(PanelType type) {
        return dynamic_cast<P*>(Lobby()->GetPanel(type));
    }
    nlohmann::json Post(const std::string& route, const nlohmann::json& body, const std::string& token) {
        return nlohmann::json::parse(service->Post(route, body.dump(), token).Body, nullptr, false);
    }
};

} // namespace Quendra
