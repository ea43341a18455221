#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include "content/loading/loading_scene.h"
#include "frame/loading/loading_manager.h"
#include "frame/loading/loading_message_box_panel.h"
#include "frame/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/services/games_service.h"
#include "platform/services/runtime_permissions.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "tests/peers/web_peer/web_peer.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;

// The loading scene as the game builds it, with the configuration's hosts replaced by the service's
// before the web client starts.
struct LoadingSceneTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    std::string host;
    std::string contentHost;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quendra-loading-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ServiceClient::Reset(folder);
        auto started = ServiceProcess::Start(folder / "service");
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        host = service->Host();
        contentHost = service->ContentHost();
    }
    void TearDown() override {
        RuntimePermissions::Shared().Reset();
        WebApiConnection::LoadingScreenFromLobby = false;
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A fresh start of the game: a new engine, the loading scene, the web client pointed at `host`.
    void StartGame() {
        engine.reset();
        engine = std::make_unique<Engine>();
        Engine::SetCurrent(engine.get());
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LoadingScene::BuildLobby(); });
        SceneManager::LoadScene(0);
    }
    WebApiConnection* Web() {
        GameObject* go = GameObject::Find("WebConnection");
        return go ? go->GetComponent<WebApiConnection>() : nullptr;
    }
    LoadingManager* Loading() {
        GameObject* go = GameObject::Find("LoadingUICanvas");
        return go ? go->GetComponent<LoadingManager>() : nullptr;
    }
    LoadingMessageBoxPanel* Box() { return Loading() ? Loading()->MessageBox.Get() : nullptr; }
    bool InLobby() { return SceneManager::GetActiveScene().Name() == "Lobby"; }
    template <class F>
    bool StepUntil(F done, double dt = 0.05) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(LoadingSceneTest, FirstStartLogsInAsGuestDownloadsTheBundlesAndOpensTheLobbyThenTheStoredLoginIsUsed) {
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    WebApiConnection* web = Web();
    ASSERT_TRUE(web);
    // The games service is not on this machine: the guest login took over.
    EXPECT_EQ(web->CurrentLoginProvider, LoginProvider::Guest);
    EXPECT_EQ(SettingsStore::Shared().GetInt(WebApiConnection::VersionedLoginKey(), -1),
              static_cast<int>(LoginProvider::Guest));
    EXPECT_TRUE(SettingsStore::Shared().HasKey("UserDataKey"));
    ASSERT_TRUE(StepUntil([&] { return !web->DownloadedChallengeData.empty(); }));
    EXPECT_NE(web->DownloadedChallengeData.find("ChallengeItems"), std::string::npos);
    EXPECT_EQ(Localization::Localize("ID_LobbyPlaceholderTitle"), "Lobby");
    const std::string userId = web->PlayerData->UserData->UserId;

    // The second start logs in with the stored provider at once: no games-service sign-in polls.
    StartGame();
    EXPECT_FALSE(Web()->GoogleConnection);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_FALSE(Web()->GoogleConnection);
    EXPECT_EQ(Web()->PlayerData->UserData->UserId, userId);
}

// The match scene makes no event system: the one the first scene made serves it, and a return to the
// loading scene (a log-out) makes no second one.
TEST_F(LoadingSceneTest, TheFirstScenesEventSystemServesTheMatchScene) {
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    SceneManager::RegisterScene(2, "Match", [](Scene) {});
    SceneManager::LoadScene(2);
    ASSERT_TRUE(StepUntil([&] { return SceneManager::GetActiveScene().Name() == "Match"; }));
    ASSERT_NE(UI::EventSystem::Current(), nullptr) << "the match's buttons take no click without one";
    EXPECT_EQ(UI::EventSystem::Current()->GetGameObject()->Name(), "ClientEventSystem");
    SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return Loading() != nullptr; }));
    EXPECT_EQ(Object::FindObjectsOfType<UI::EventSystem>().size(), 1u);
}

// Back from the lobby the login view offers each provider of this build; the social network's button logs in.
TEST_F(LoadingSceneTest, TheLoginViewOffersTheSocialNetworkAndItLogsIn) {
    ::setenv("QUENDRA_SOCIAL_ACCOUNT", "friend-3", 1);
    WebApiConnection::LoadingScreenFromLobby = true;
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->LoginCanvasGroup->Alpha() > 0.99f; }));
    for (const char* name : {"GoogleButton", "FacebookButton", "GuestButton"}) {
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->ActiveInHierarchy()) << name;
    }
    GameObject::Find("FacebookButton")->GetComponent<UI::Button>()->OnClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(Web()->CurrentLoginProvider, LoginProvider::Facebook);
    ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
    WebApiConnection::LoadingScreenFromLobby = false;
}

TEST_F(LoadingSceneTest, WithoutTheServiceTheNoConnectionBoxOffersExitOrOfflinePlay) {
    service->Kill();
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen(); }));
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"EXIT", "PLAY OFFLINE"}));
    // Under the box the status line holds still: nothing on screen changes while the player reads it.
    const UI::Text* status = Loading()->LoadingProgressText.Get();
    ASSERT_NE(status, nullptr);
    const std::string shown = status->GetText();
    std::vector<std::string> changes;
    int frames = 0;
    StepUntil([&] {
        if (status->GetText() != shown) changes.push_back(status->GetText());
        return ++frames > 60;
    });
    EXPECT_TRUE(changes.empty()) << "\"" << shown << "\" became \"" << changes.front() << "\"";
    ASSERT_TRUE(Box()->Press("PLAY OFFLINE"));
    EXPECT_TRUE(WebApiConnection::IsOfflineModeEnabled);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_FALSE(Web()->PlayerData);
    WebApiConnection::IsOfflineModeEnabled = false;
}

// The boxes of the login failures, from the scripted peer's replies.
TEST_F(LoadingSceneTest, LoginFailuresShowTheirBoxes) {
    auto started = WebPeer::Start();
    ASSERT_TRUE(started);
    auto& peer = *started.Value();
    peer.Script("crossdomain.xml", {200, "<cross-domain-policy/>", "text/xml"});
    host = peer.BaseUrl();
    struct Case {
        const char* name;
        const char* reply;
        std::string title;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"maintenance", R"({"Data":{"MaintenanceTime":"2030-01-02T03:04:05Z"},"Status":10})", "Maintenance", {"OK"}},
        {"out of date", R"({"Data":null,"Status":6})", "Update needed", {"OK"}},
        {"refused", R"({"Data":null,"Status":14})", "Login failed", {"OK", "RETRY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.Script("api/user/v2login/", {200, c.reply});
        StartGame();
        // The games-service login fails first and falls back to the guest login, whose reply is refused.
        ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen(); }));
        EXPECT_EQ(Box()->Title->GetText(), c.title);
        EXPECT_EQ(Box()->ButtonCaptions(), c.buttons);
        EXPECT_FALSE(InLobby());
    }
    // "OK" of a plain failure leads to the second box, which offers offline play.
    ASSERT_TRUE(Box()->Press("OK"));
    ASSERT_TRUE(Box()->IsOpen());
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"PLAY OFFLINE", "OK"}));
    EXPECT_NE(Box()->Description->GetText().find("PoolServiceError"), std::string::npos);
}

// A service that takes the connection but holds the login reply back: the guest login that followed the
// games service's failure times out on the login timer (not on the transport's minute), and the boxes
// lead on to offline play.
TEST_F(LoadingSceneTest, ASlowServiceTimesTheLoginOutAndTheBoxesLeadToOfflinePlay) {
    auto started = WebPeer::Start();
    ASSERT_TRUE(started);
    auto& peer = *started.Value();
    peer.Script("crossdomain.xml", {200, "<cross-domain-policy/>", "text/xml"});
    WebPeer::Reply held{200, R"({"Data":null,"Status":0})"};
    held.Delay = std::chrono::minutes(5);
    peer.Script("api/user/v2login/", held);
    host = peer.BaseUrl();
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen(); }, 0.25));
    EXPECT_LE(Time::UnscaledTime(), WebApiConnection::LOGIN_TIME_OUT + 2) << "31 ticks of the login timer";
    EXPECT_EQ(peer.RequestsTo("api/user/v2login/").size(), 1u);
    EXPECT_EQ(Box()->Title->GetText(), "Login failed");
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"OK"}));
    // Its retry is the games-service sign-in again, which fails at once on this machine.
    ASSERT_TRUE(Box()->Press("OK"));
    ASSERT_TRUE(StepUntil([&] { return Box()->IsOpen(); }, 0.25));
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"OK", "RETRY"}));
    ASSERT_TRUE(Box()->Press("OK"));
    ASSERT_TRUE(Box()->IsOpen());
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"PLAY OFFLINE", "OK"}));
    ASSERT_TRUE(Box()->Press("PLAY OFFLINE"));
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_FALSE(Web()->PlayerData);
    WebApiConnection::IsOfflineModeEnabled = false;
}

// The runtime permissions of a device before the login view (reached back from the lobby). The login
// button's presses are counted through the analytics hook, which every login passes once.
struct LoadingPermissionsTest : LoadingSceneTest {
    const std::string storage = "WRITE_EXTERNAL_STORAGE";
    int logins = 0;

    void StartAtTheLoginView() {
        WebApiConnection::LoadingScreenFromLobby = true;
        StartGame();
        ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->LoginCanvasGroup->Alpha() > 0.99f; }));
        auto counted = Loading()->LoginButtonPressed;
        Loading()->LoginButtonPressed = [this, counted](LoginProvider provider) {
            ++logins;
            if (counted) counted(provider);
        };
    }
    void PressGuest() { GameObject::Find("GuestButton")->GetComponent<UI::Button>()->OnClick.Invoke(); }
    bool FlagStored() {
        return SettingsStore::Shared().GetBool("PermissionsAccepted" + WebApiConnection::Version(), false);
    }
    std::size_t Dialogs() { return RuntimePermissions::Shared().Requests().size(); }
};

// A level that asks at run time with the permission granted: the start finds it so and stores the flag
// without a dialog, and the login button asks no more.
TEST_F(LoadingPermissionsTest, WithThePermissionsAcceptedTheLoginButtonAsksNothing) {
    RuntimePermissions::Shared().Simulate(30, {storage}, {});
    StartAtTheLoginView();
    EXPECT_TRUE(FlagStored());
    PressGuest();
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
}

// The permission is still to be explained, so the login choice stores the flag false: the first press
// shows the platform's dialog and logs nobody in; once the player allowed it, the next press stores the
// flag and logs in once (the first press's handlers do not answer again).
TEST_F(LoadingPermissionsTest, ALoginButtonWaitsForThePermissionsThenLogsInOnce) {
    RuntimePermissions::Shared().Simulate(22, {}, {storage});
    StartAtTheLoginView();
    EXPECT_FALSE(FlagStored());
    PressGuest();
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(logins, 0);
    EXPECT_GT(Loading()->LoginCanvasGroup->Alpha(), 0.99f);

    RuntimePermissions::Shared().Simulate(22, {storage}, {storage});
    PressGuest();
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_TRUE(FlagStored());
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(Web()->CurrentLoginProvider, LoginProvider::Guest);
}

// Refused for good: the box sends the player to the settings screen and nothing logs in.
TEST_F(LoadingPermissionsTest, APermissionRefusedForGoodShowsTheSettingsBox) {
    RuntimePermissions::Shared().Simulate(22, {}, {});
    StartAtTheLoginView();
    PressGuest();
    ASSERT_TRUE(Box() && Box()->IsOpen());
    EXPECT_EQ(Box()->Title->GetText(), "Warning");
    EXPECT_EQ(Box()->Description->GetText(), Localization::Localize("ID_PermissionErrorDescription"));
    EXPECT_EQ(Box()->ButtonCaptions(), (std::vector<std::string>{"OPEN SETTINGS"}));
    EXPECT_EQ(Dialogs(), 1u) << "the platform is asked all the same";
    ASSERT_TRUE(Box()->Press("OPEN SETTINGS"));
    EXPECT_FALSE(Box()->IsOpen());
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(FlagStored());
}

} // namespace
} // namespace Quendra
