/*
 * Checks the camera button of the match interface: which aim camera it starts with, when a choice
 * goes to the server, and how toggles, keys, quick view and spectator taps change the camera on
 * show. Index 1 stands for TopCam and index 2 for TargetBallFocusCam throughout. A test first
 * prepares the stored setting and the login, then calls Start, which loads the choice, and only
 * then drives the button. Posts travel to a local web peer while the test steps frames by hand, so
 * arrivals are waited for rather than assumed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include "camera_rig_fixture.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "platform/input/scripted_input.h"
#include "table/cross_platform_input.h"
#include "platform/storage/settings_store.h"
#include "realtime/v2_multi_session_client.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;
using Type = V2CameraType;
constexpr const char* kKey = V2CameraUIManager::LastCameraSettingKey;
constexpr const char* kRoute = "/api/user/setcamerasetting";

// The camera rig with the in-match interface, the session and its web connection posting to a real peer
// on 127.0.0.1; the camera button is made by Start.
struct CameraButtonTest : ::testing::Test {
    Testing::CameraRig s;
    // Started anew for each test, so its request list holds only what that test has sent.
    std::unique_ptr<WebPeer> peer;
    WebApiConnection* web = nullptr;
    IngameUIManager* ui = nullptr;
    // Null until Start runs; after a repeated Start it points to the newest button.
    V2CameraUIManager* button = nullptr;

    void SetUp() override {
        // The settings store is shared by the whole process, so a choice saved by an earlier test
        // would otherwise be loaded here.
        SettingsStore::Shared().DeleteKey(kKey);
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ApiHost = peer->BaseUrl() + "api/";
        auto* session = GameObject::Create("Session")->AddComponent<V2MultiSessionClient>();
        session->WebConnection = Ref<WebApiConnection>(web);
        V2MatchRig::Parts(*s.gm).Session = Ref<V2MultiSessionClient>(session);
        GameObject* uiObject = GameObject::Create("IngameUI");
        ui = uiObject->AddComponent<IngameUIManager>();
        ui->CenterMessage = Ref<V2CenterMessage>(uiObject->AddComponent<V2CenterMessage>());
        ui->GameManager = Ref<V2MatchView>(s.gm);
        V2MatchRig::Parts(*s.gm).IngameUIManager = Ref<IngameUIManager>(ui);
    }
    void TearDown() override {
        SettingsStore::Shared().DeleteKey(kKey);
        // The offline flag is static; clearing it here keeps it from reaching the next test even
        // when an assertion ends this one early.
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    // A logged-in player, with the server's stored camera setting if any.
    void LogIn(std::optional<int> serverValue) {
        // Builds new player data on each call, so no camera setting survives from an earlier
        // login. An empty serverValue means logged in with nothing stored on the server.
        web->PlayerData = std::make_shared<PlayerData>();
        web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
        web->PlayerData->GameData = std::make_shared<QuendraService::GameData>();
        web->PlayerData->GameData->LastCameraSetting = serverValue;
    }
    // Call it after the stored setting and the login are in place, because the starting index is
    // chosen from them here.
    void Start() {
        button = GameObject::Create("CameraButton")->AddComponent<V2CameraUIManager>();
        ui->CameraUIMgr = Ref<V2CameraUIManager>(button);
        button->Initialize(ui, std::function<void()>{}, true);
    }
    // Gives up silently after ten seconds of real time, so the caller must check the result
    // itself. The short sleep gives the peer's side time to work between frames.
    template <class F>
    void StepUntil(F done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            s.Frame();
            std::this_thread::sleep_for(1ms);
        }
    }
    // Everything sent before now has reached the peer: a later post has arrived.
    void Flush() {
        web->PostData("marker", "{}");
        StepUntil([&] { return !peer->RequestsTo("/api/marker").empty(); });
        ASSERT_FALSE(peer->RequestsTo("/api/marker").empty());
    }
};

TEST_F(CameraButtonTest, LoadsTheServerValueOverTheDeviceKeepingOnlyTheTwoAimCameras) {
    struct Case {
        std::optional<int> stored;
        bool loggedIn;
        std::optional<int> server;
        int expected;
    };
    // With nothing stored the index is 2. A value other than 1 or 2 becomes 1, as with 3 on the
    // device or 7 on the server. The server's 7 still beats a valid 2 on the device, while a login
    // without a server value falls back to the device.
    const Case cases[] = {
        {std::nullopt, false, std::nullopt, 2},
        {3, false, std::nullopt, 1},
        {2, false, std::nullopt, 2},
        {1, true, 2, 2},
        {2, true, 1, 1},
        {2, true, 7, 1},
        {1, true, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        if (c.stored) SettingsStore::Shared().SetInt(kKey, *c.stored);
        else SettingsStore::Shared().DeleteKey(kKey);
        web->PlayerData.reset();
        if (c.loggedIn) LogIn(c.server);
        // Puts the rig at an arbitrary distance, which Start must replace with FirstDistance.
        s.rig->Distance = 9.0f;
        Start();
        EXPECT_EQ(button->AimCameraIndex(), c.expected);
        EXPECT_EQ(s.cameras->AimCameraType(), V2CameraUIManager::GetAimCameraType(c.expected));
        EXPECT_FLOAT_EQ(s.rig->Distance, s.rig->FirstDistance());
    }
}

TEST_F(CameraButtonTest, SavingPostsOnlyAChangedChoiceAndAlwaysStoresIt) {
    LogIn(2);
    SettingsStore::Shared().SetInt(kKey, 1);
    Start();
    ASSERT_EQ(button->AimCameraIndex(), 2);
    // No post is due, yet the 1 set on the device must still give way to 2.
    ui->SaveAimCameraPref(); // the server already has 2
    EXPECT_EQ(SettingsStore::Shared().GetInt(kKey), 2);
    Flush();
    EXPECT_TRUE(peer->RequestsTo(kRoute).empty());

    button->ChangeCamera(); // to the top camera
    EXPECT_EQ(button->AimCameraIndex(), 1);
    ui->SaveAimCameraPref();
    StepUntil([&] { return !peer->RequestsTo(kRoute).empty(); });
    const auto posts = peer->RequestsTo(kRoute);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Method, "POST");
    EXPECT_EQ(posts[0].Body, "1");
    // The local copy of the server's value has to follow the post, as later saves are compared
    // with it.
    EXPECT_EQ(web->PlayerData->GameData->LastCameraSetting, 1);
    EXPECT_EQ(SettingsStore::Shared().GetInt(kKey), 1);
}

TEST_F(CameraButtonTest, OfflineOrLoggedOutTheChoiceStaysOnTheDevice) {
    for (bool offline : {true, false}) {
        // Both rounds must start from index 2 so that one toggle gives 1. Without this, the 1
        // saved in the first round would load in the second and toggle to 2.
        SettingsStore::Shared().DeleteKey(kKey);
        if (offline) LogIn(2);
        else web->PlayerData.reset();
        WebApiConnection::IsOfflineModeEnabled = offline;
        Start();
        button->ChangeCamera();
        ui->SaveAimCameraPref();
        EXPECT_EQ(SettingsStore::Shared().GetInt(kKey), 1);
        if (offline) {
            EXPECT_EQ(web->PlayerData->GameData->LastCameraSetting, 2); // the next online save posts
        }
    }
    // Back online before Flush, whose marker has to reach the peer.
    WebApiConnection::IsOfflineModeEnabled = false;
    Flush();
    EXPECT_TRUE(peer->RequestsTo(kRoute).empty());
}

TEST_F(CameraButtonTest, ToggleQuickTopViewKeysAndSpectatorTaps) {
    Start();
    // The manager is set to a camera outside the button's pair. Toggling goes by the button's own
    // index, which starts at 2 here: first to 1, the top camera, then back to 2.
    s.cameras->SwitchState(V2CamManagerState::Aim);
    s.cameras->SetAimCameraType(Type::FixedCueCam);
    // Toggling shows the new camera's name.
    button->ChangeCamera();
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    button->ChangeCamera();
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TargetBallFocusCam);
    EXPECT_EQ(ui->CenterMessage->Current().Text, V2CameraManager::GetCameraName(Type::TargetBallFocusCam, false));
    EXPECT_EQ(ui->CenterMessage->Current().Header, "");
    // The quick top view returns to the focus camera when that was chosen, else to the top camera.
    button->EnableQuickCamera();
    EXPECT_TRUE(button->QuickTop());
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    button->DisableQuickCamera();
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TargetBallFocusCam);
    // The key is read while a frame runs, so it stays down across the Frame call.
    ScriptedInput::PressKey(KeyCode::Alpha1);
    s.Frame();
    ScriptedInput::ReleaseKey(KeyCode::Alpha1);
    EXPECT_EQ(button->AimCameraIndex(), 1);
    button->EnableQuickCamera();
    button->DisableQuickCamera();
    EXPECT_EQ(button->AimCameraIndex(), 1);
    ScriptedInput::PressKey(KeyCode::Alpha2);
    s.Frame();
    ScriptedInput::ReleaseKey(KeyCode::Alpha2);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TargetBallFocusCam);

    // Spectating, a tap steps the cycle; with two fingers down it does nothing.
    Camera* tournament = Testing::CameraRig::MakeCamera("TournamentCamera");
    s.cameras->RegisterCamera(Type::TournamentCam, tournament);
    s.cameras->SwitchState(V2CamManagerState::Spectate);
    for (int i = 0; i < 4; ++i) button->ChangeCamera(); // index 4: top
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    ScriptedInput::TouchDown(0, {10, 10});
    ScriptedInput::TouchDown(1, {50, 50});
    // The touches count only once a frame has taken them in; the refused tap then leaves the index
    // at 4.
    s.Frame();
    button->ChangeCamera();
    EXPECT_EQ(s.cameras->SideCamIndex(), 4);
    ScriptedInput::TouchUp(0, {10, 10});
    ScriptedInput::TouchUp(1, {50, 50});
    s.Frame(); // the fingers' last frame
    // Lifted fingers still count during the frame before this one, and the next tap needs a touch
    // count of zero.
    s.Frame();
    ASSERT_EQ(Input::TouchCount(), 0);
    button->ChangeCamera();
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TournamentCam);
}

TEST_F(CameraButtonTest, QuickTopViewFollowsItsHeldKeyAndLetsGoWithGameplayInput) {
    Start();
    s.cameras->SwitchState(V2CamManagerState::Aim);
    // With index 2 the chosen camera differs from the quick view's TopCam, so the return can be
    // seen; with index 1 both would be the same.
    button->SetAimCameraIndex(2);
    button->SelectCamera(2, false);
    // Control held: the top view for as long as it is held, then back to the chosen camera.
    ScriptedInput::PressKey(KeyCode::LeftControl);
    for (int i = 0; i < 3; ++i) s.Frame();
    EXPECT_TRUE(button->QuickTop()) << "the held key keeps the quick view frame after frame";
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    ScriptedInput::ReleaseKey(KeyCode::LeftControl);
    s.Frame();
    EXPECT_FALSE(button->QuickTop());
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TargetBallFocusCam);
    // The pad's left stick press does the same; gameplay input going off (the menu) lets go of it.
    ScriptedInput::ConnectGamepad();
    ScriptedInput::PressButton(GamepadButton::LeftStick);
    s.Frame();
    EXPECT_TRUE(button->QuickTop());
    // The stick is still pressed here, so it is the loss of gameplay input alone that ends the
    // quick view.
    CrossPlatformInput::SetGameplayInput(false);
    s.Frame();
    // Switched back on before the checks so that the static setting is restored whatever they
    // find. No frame runs in between, so the held stick cannot start the quick view again.
    CrossPlatformInput::SetGameplayInput(true);
    EXPECT_FALSE(button->QuickTop());
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TargetBallFocusCam);
    ScriptedInput::ReleaseButton(GamepadButton::LeftStick);
    s.Frame();
}

} // namespace
} // namespace Quendra
