// The cameras of a launched match (its table, its room and the aim rig) through the states a match
// puts them in: aiming with each aim camera, ball in hand, spectating every spot, game over.
#include <gtest/gtest.h>
#include <string>

#include "../frame/console_capture.h"
#include "content/match/local_match_launcher.h"
#include "match/v2_camera_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_room_wanderer.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/object.h"
#include "realtime/records/v2_game_over_data.h"
#include "tests/src/match/real_table_match.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::MatchType;
using State = V2CamManagerState;

class MatchSceneCameras : public ::testing::TestWithParam<GameType>, public Testing::RealTableMatch {
protected:
    Testing::OwnSettingsStore settings{"scene_cameras"};
};

TEST_P(MatchSceneCameras, EveryStateShowsItsCameraWithoutALoggedError) {
    ConsoleCapture console;
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::VersusAI;
    options.TheGameType = GetParam();
    LocalMatchLauncher::Launch(options);
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    ASSERT_NE(go, nullptr);
    auto* gm = go->GetComponent<V2KorvelGameManager>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsGameStarted; }, 600));
    Step(2);
    V2CameraManager* cameras = gm->GameCameraManager.Get();
    IngameUIManager* ui = gm->IngameUIManager.Get();
    ASSERT_TRUE(cameras && ui);
    auto players = gm->GamePlayerManager;

    // One camera renders: the one the manager calls current.
    auto expectShowing = [&](V2CameraType type, const char* what) {
        EXPECT_EQ(cameras->CurrentCameraType(), type) << what;
        Camera* current = cameras->GetCurrentCamera();
        ASSERT_NE(current, nullptr) << what;
        EXPECT_TRUE(current->Enabled()) << what;
    };

    players->SetTurn(players->ThisPlayer()->PlayerId());
    ui->NotifyTurnStart();
    EXPECT_EQ(cameras->ManagerState(), State::Aim);
    for (V2CameraType aim : {V2CameraType::FixedCueCam, V2CameraType::FreeCueCam, V2CameraType::TopCam,
                             V2CameraType::TargetBallFocusCam}) {
        cameras->SetAimCameraType(aim);
        Step(2);
        expectShowing(aim, "aiming");
    }
    cameras->SwitchState(State::Reposition);
    expectShowing(V2CameraType::TopCam, "ball in hand");

    players->SetTurn(players->OtherPlayer()->PlayerId());
    ui->NotifyTurnStart();
    EXPECT_EQ(cameras->ManagerState(), State::Spectate);
    expectShowing(V2CameraType::SideCam, "spectating");
    for (int i = 0; i < 6; ++i) {
        cameras->NextSpectateCamera();
        Step();
        EXPECT_NE(cameras->GetCurrentCamera(), nullptr) << "spectator spot " << i;
    }

    QuendraNetwork::V2GameOverData record;
    record.Win = true;
    gm->GameOver(record);
    EXPECT_EQ(cameras->ManagerState(), State::Wander);
    expectShowing(V2CameraType::WanderCam, "game over");
    ASSERT_NE(cameras->RWander.Get(), nullptr);
    EXPECT_TRUE(cameras->RWander->IsWandering());

    for (const auto& [level, line] : console.Lines()) EXPECT_NE(level, Console::Level::Error) << line;
}

// The table's detail follows the camera and the video setting: the top view and the low setting draw the
// coarse cut, every other camera on a higher setting the fine one.
struct MatchTableDetail : ::testing::Test, Testing::RealTableMatch {
    Testing::OwnSettingsStore settings{"table_detail"};
};

TEST_F(MatchTableDetail, FollowsTheCameraAndTheVideoSetting) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::Hotseat;
    LocalMatchLauncher::Launch(options);
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2KorvelGameManager>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsGameStarted; }, 600));
    Step(2);
    const auto groups = Object::FindObjectsOfType<LodGroup>();
    ASSERT_EQ(groups.size(), 1u);
    const LodGroup* table = groups.front();
    SettingsManager* video = gm->GameSettingsManager.Get();
    ASSERT_NE(video, nullptr);
    V2CameraManager* cameras = gm->GameCameraManager.Get();
    const struct {
        V2CameraType aim;
        int video;
        int level;
    } cases[] = {{V2CameraType::TopCam, 2, 1},
                 {V2CameraType::FixedCueCam, 2, 0},
                 {V2CameraType::FixedCueCam, 0, 1},
                 {V2CameraType::TargetBallFocusCam, 1, 0},
                 {V2CameraType::TopCam, 1, 1}};
    for (const auto& c : cases) {
        video->SaveAndApplyVideoSetting(c.video);
        video->ApplyVideoSettings(c.video);
        cameras->SetAimCameraType(c.aim);
        EXPECT_EQ(table->ShownLevel(), c.level) << static_cast<int>(c.aim) << " at video setting " << c.video;
        const Renderer* fine = table->Levels[0].Renderers.front().Get();
        const Renderer* coarse = table->Levels[1].Renderers.front().Get();
        EXPECT_EQ(fine->Enabled(), c.level == 0);
        EXPECT_EQ(coarse->Enabled(), c.level == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(PocketAndCarom, MatchSceneCameras,
                         ::testing::Values(GameType::EightBall, GameType::Snooker, GameType::ThreeCushion),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace Quendra
