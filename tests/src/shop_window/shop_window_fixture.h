// The lobby against the local game service in a process of its own, in a window, with a guest logged in as
// the loading screen would leave the session; screenshots go to the test's folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "content/languages/built_in_languages.h"
#include "content/lobby/lobby_scene.h"
#include "content/visuals/cue_styles.h"
#include "frame/input/korvel_button.h"
#include "frame/panels/message_box_panel.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/lobby_manager.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_render_pass.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_response.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// Members are destroyed in reverse order of declaration, and the order matters: uiPass, whose
// callbacks hold a raw Window pointer, goes before the window, the window before the engine it is
// attached to, and the service handle last.
struct ShopWindowTest : ::testing::Test {
    std::unique_ptr<ServiceProcess> service;
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    std::unique_ptr<Window> window;
    EventConnection uiPass;
    // Not owned here: the component belongs to the WebConnection object made in SetUp, and stays
    // null if SetUp stops earlier.
    WebApiConnection* web = nullptr;
    std::filesystem::path shots;

    void SetUp() override {
        // Process id and test name together keep parallel runs and the tests of one run in
        // separate folders.
        shots =
            std::filesystem::temp_directory_path() / ("quendra-shop-window-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id is cleared. This has to come before
        // the service starts, because its own files go below this folder.
        std::filesystem::remove_all(shots);
        // One store key for the simulated store here and the service it starts.
        ::setenv("QUENDRA_STORE_KEY", "window-test-store-key", 1);
        auto started = ServiceProcess::Start(shots / "service");
        // A failed ASSERT here leaves SetUp, so gtest skips the test body but still runs TearDown,
        // which needs none of the members.
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = false; // input comes from the script alone
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        // The callbacks keep this raw pointer and ask for the size on each call, so they follow a
        // resize instead of holding the first size.
        Window* w = window.get();
        uiPass = UI::UIRenderPass::AttachTo(
            engine, [w] { return &w->Renderer().Overlay(); },
            [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        window->AttachTo(engine);
        HttpClient::Shared().AttachTo(engine);

        // A guest of the service, logged in as the loading screen would leave the session.
        nlohmann::json login = {{"LoginProvider", 6},
                                {"Platform", 2},
                                {"ClientVersion", "1.34"},
                                {"GuestLoginData", {{"DeviceId", "shop-window"}}}};
        // With exceptions switched off, the parser returns a discarded value for malformed text. A
        // reply object without a Status reads as 0 and fails the check below.
        const auto reply = nlohmann::json::parse(service->Post("user/v2login/", login.dump()).Body, nullptr, false);
        ASSERT_EQ(reply.value("Status", 0), 1);
        auto read = Json::Read<QuendraService::LoginResponse>(reply["Data"].dump());
        ASSERT_TRUE(read.Ok()) << read.Error();
        GameObject* host = GameObject::Create("WebConnection");
        // Without this the connection would be destroyed by the LoadScene call that ends SetUp,
        // and web would dangle.
        Object::DontDestroyOnLoad(host);
        web = host->AddComponent<WebApiConnection>();
        web->ApiHost = service->Host() + "api/";
        web->ContentHost = service->ContentHost();
        web->PlayerData = std::make_shared<PlayerData>();
        // The records are copied out of the parsed reply, which is a local of SetUp, into objects
        // the session shares.
        web->PlayerData->UserData = std::make_shared<QuendraService::UserData>(*read.Value().UserData);
        web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>(*read.Value().LoginData);
        // The request carries the token from the login reply, so LoginData has to be in place
        // first.
        const auto gameData = nlohmann::json::parse(
            service->Post("user/GetGameData/", "\"\"", web->PlayerData->LoginData->Token).Body, nullptr, false);
        auto readGameData = Json::Read<QuendraService::GameData>(gameData["Data"].dump());
        ASSERT_TRUE(readGameData.Ok()) << readGameData.Error();
        web->PlayerData->GameData = std::make_shared<QuendraService::GameData>(readGameData.Value());
        BuiltInLanguages::Install();
        LobbyScene::Register();
        // Loading comes last, once the session, languages and scene registration are in place for
        // the lobby to use.
        SceneManager::LoadScene(1);
    }
    // The flag is static and would otherwise carry over into the next test of the process.
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }

    void Step() { engine.Step(PhysicsSettings::kFixedStep); }
    // Frames until `done` (the service answers in real time, so each frame also waits a little).
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        // The condition is tested before each frame, so one that already holds costs no step. At
        // the default limit the sleeps alone add up to 1200 x 2 ms, about 2.4 seconds.
        for (int i = 0; i < limit && !done(); ++i) {
            Step();
            ::usleep(2000);
        }
        // Asked once more so that a condition met by the very last frame still counts; predicates
        // must therefore bear repeated calls.
        return done();
    }
    void Shot(const std::string& name) {
        const std::string path = (shots / name).string();
        // The capture is requested first and the following step draws the frame it records, so
        // each shot moves the game on by one step.
        window->Renderer().RequestFrameCapture(path);
        Step();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    LobbyManager* Lobby() {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        // Null until the lobby scene has built its canvas, which is why tests poll this inside
        // StepUntil.
        return canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
    }
    // Invokes the handler directly, without a pointer event, so the state a real click depends on
    // is asserted first. A failed ASSERT leaves only this function, and the calling test goes on.
    static void Click(KorvelButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << button->GetGameObject()->Name();
        ASSERT_TRUE(button->IsInteractable()) << button->GetGameObject()->Name();
        button->OnClick.Invoke();
    }
    // The shown inventory cell of a catalogue item, or none.
    static InventoryItemCell* CellOf(const InventoryPanel& inventory, const std::string& name) {
        // Cells may hold empty references or inactive objects, and those are passed over; the
        // first active cell with the name wins.
        for (const auto& cell : inventory.Cells)
            if (cell.Get() && cell.Get()->GetGameObject()->ActiveSelf() && cell.Get()->Shown().ItemData &&
                cell.Get()->Shown().ItemData->Name == name)
                return cell.Get();
        return nullptr;
    }
    // The pointer leads into the current profile's item list, so look the item up again after a
    // refresh instead of keeping it.
    const QuendraService::UserItemData* Owned(const std::string& name) {
        for (const auto& item : *web->PlayerData->UserData->UserItems)
            if (item.ItemData && item.ItemData->Name == name) return &item;
        return nullptr;
    }
};

} // namespace Quendra
