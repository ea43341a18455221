// The cameras of a launched match (its table, its room and the aim rig) through the states a match
// puts them in: aiming with each aim camera, ball in hand, spectating every spot, game over.
#include <gtest/gtest.h>
#include <string>

#include "../frame/console_capture.h"
#include "content/match/local_match_launcher.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_state_manager.h"
#include "match/v2_room_wanderer.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/object.h"
#include "records/realtime/v2_game_over_data.h"
#include "table/look_at.h"
#include "table/sync_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "tests/src/match/real_table_match.h"
#include "tests/support/match_rig.h"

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
    auto* gm = go->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    Step(2);
    V2CameraManager* cameras = gm->Cameras();
    IngameUIManager* ui = gm->Interface().Get();
    ASSERT_TRUE(cameras && ui);
    auto players = gm->Players();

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
    V2MatchRig::Results(*gm).GameOver(record);
    EXPECT_EQ(cameras->ManagerState(), State::Wander);
    expectShowing(V2CameraType::WanderCam, "game over");
    ASSERT_NE(cameras->RWander.Get(), nullptr);
    EXPECT_TRUE(cameras->RWander->IsWandering());

    for (const auto& [level, line] : console.Lines()) EXPECT_NE(level, Console::Level::Error) << line;
}

// Drawing a camera in towards what it looks at until it stands inside the room's floor plan.
TEST(CameraRoom, ACameraBehindAWallIsDrawnInAlongItsLineOfSight) {
    const Bounds room = Bounds::FromMinMax({-35, -8, -25}, {35, 22, 25});
    const struct {
        Vector3 pivot, position, expected;
    } cases[] = {
        {{0, 0, 0}, {10, 9, 5}, {10, 9, 5}},        // inside: unchanged
        {{20, 0, 0}, {40, 10, 0}, {35, 7.5f, 0}},   // behind the east wall: along the line, height with it
        {{0, 0, 20}, {0, 10, 30}, {0, 5, 25}},      // behind the north wall
        {{30, 0, 20}, {40, 0, 40}, {32.5f, 0, 25}}, // past a corner: the nearer wall decides
        {{50, 0, 0}, {60, 4, 30}, {35, 4, 25}},     // a pivot outside: the nearest inside point
    };
    for (const auto& c : cases) {
        const Vector3 kept = V2CameraManager::KeepInRoom(room, c.pivot, c.position);
        EXPECT_NEAR(kept.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(kept.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(kept.z, c.expected.z, 1e-4f);
    }
}

// On the snooker table, the largest, the aim camera turned all round a cue ball near a corner stays in
// the room, and the spectator's camera does not follow a cue ball waiting in hand off the table.
struct SnookerRoomCameras : ::testing::Test, Testing::RealTableMatch {
    Testing::OwnSettingsStore settings{"snooker_room_cameras"};
};

TEST_F(SnookerRoomCameras, StayInTheRoomAndLookAtTheTable) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::VersusAI;
    options.TheGameType = GameType::Snooker;
    LocalMatchLauncher::Launch(options);
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    Step(2);
    V2CameraManager* cameras = gm->Cameras();
    ASSERT_TRUE(cameras->RoomInterior.has_value());
    const Bounds room = *cameras->RoomInterior;
    auto players = gm->Players();

    // The player's ball in hand in the D first, then the cue ball moved up by a far corner pocket and the
    // aim turned all round it.
    V2SnookerReposition* rep = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        return gm->States()->CurrentState() == 1 && (rep = V2SnookerReposition::Of(*gm)) && rep->IsActive() &&
               gm->AreBallsResting();
    }));
    Step(4);
    ASSERT_TRUE(
        rep->TrackPointer(rep->StartPivotPos() + Vector3{-rep->PivotRadius * 0.5f, 0, rep->PivotRadius * 0.5f}, true));
    ASSERT_TRUE(StepUntil([&] { return gm->States()->CurrentState() == 2; }));
    const float r = gm->CueBall()->GetRadius();
    gm->CueBall()->BallScript()->Sync(SyncData({17.0f, r, 8.0f}, Quaternion::Identity(), BallState::OnTable));
    Step(3);
    cameras->SwitchState(State::Aim);
    const auto inside = [&](Vector3 at) {
        return at.x >= room.Min().x - 1e-3f && at.x <= room.Max().x + 1e-3f && at.z >= room.Min().z - 1e-3f &&
               at.z <= room.Max().z + 1e-3f;
    };
    for (V2CameraType aim : {V2CameraType::FixedCueCam, V2CameraType::TargetBallFocusCam}) {
        cameras->SetAimCameraType(aim);
        for (int yaw = 0; yaw < 360; yaw += 30) {
            cameras->SetCueCameraOrbitSyncX(static_cast<float>(yaw));
            Step(40);
            ASSERT_EQ(cameras->CurrentCameraType(), aim);
            const Vector3 rig = cameras->CueCameraOrbiter()->GetTransform()->Position();
            EXPECT_TRUE(inside(rig)) << "the aim rig at yaw " << yaw << " stands at " << rig.x << ", " << rig.z;
            const Vector3 at = cameras->GetCurrentCamera()->GetGameObject()->GetTransform()->Position();
            EXPECT_TRUE(inside(at)) << "camera " << static_cast<int>(aim) << " at yaw " << yaw << " stands at " << at.x
                                    << ", " << at.z << " (ball radius " << r << ")";
        }
    }

    // Parked for ball in hand, the cue ball is off the table: the spectator looks at the table instead.
    gm->CueBall()->BallScript()->MakeInactive(BallState::Out);
    Step(3);
    ASSERT_GT(gm->CueBall()->GetTransform()->Position().y, 4.0f * gm->CueBall()->GetRadius());
    players->SetTurn(players->OtherPlayer()->PlayerId());
    gm->Interface()->NotifyTurnStart();
    Step(3);
    ASSERT_EQ(cameras->CurrentCameraType(), V2CameraType::SideCam);
    const Transform* side = cameras->GetCurrentCamera()->GetGameObject()->GetTransform();
    const Vector3 toCentre = (Vector3{0, 0, 0} - side->Position()).Normalized();
    EXPECT_GT(Vector3::Dot(side->Forward(), toCentre), 0.99f) << "looks at the parked ball, not the table";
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
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    Step(2);
    const auto groups = Object::FindObjectsOfType<LodGroup>();
    ASSERT_EQ(groups.size(), 1u);
    const LodGroup* table = groups.front();
    SettingsManager* video = gm->Settings();
    ASSERT_NE(video, nullptr);
    V2CameraManager* cameras = gm->Cameras();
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
