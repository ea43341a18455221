/*
 * Drives the camera manager through turn starts, a pocketed cue ball and game over, and checks the
 * state and camera it ends in. The fixture adds a manager and an aim rig to a table-less match,
 * then registers a top camera once the scene stands. A test first sets whose turn it is on the
 * player manager and then announces the turn through the interface, and the manager is expected to
 * follow that announcement. Build has to run before anything else, because the camera pointers are
 * null until then.
 */
#include <gtest/gtest.h>

#include "tableless_match.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/render/camera.h"
#include "records/realtime/v2_game_over_data.h"
#include "match/synchronized_orbiter.h"
#include "table/synchronized_render_object.h"
#include "match/v2_camera_manager.h"
#include "match/v2_mouse_orbiter.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;
using State = V2CamManagerState;

// A table-less match whose scene carries the camera manager, the aim rig and a top camera.
struct MatchCameraFixture : ::testing::Test, Testing::TablelessMatch {
    V2CameraManager* cameras = nullptr;
    Camera* top = nullptr;

    void Build(MatchType type) {
        // The hook is stored here and has run by the time BuildScene returns, since cameras is
        // assigned inside it and used right after. The rig has to be linked to the match view this
        // early for the interface to find it when it initialises.
        BeforeWake = [this](V2MatchView& manager) {
            GameObject* rigObject = GameObject::Create("SimulatedCueCamera");
            auto* rig = rigObject->AddComponent<V2MouseOrbiter>();
            GameObject* renderedObject = GameObject::Create("CueCamera");
            auto* rendered = renderedObject->AddComponent<Camera>();
            renderedObject->AddComponent<SynchronizedRenderObject>();
            auto* sync = rigObject->AddComponent<SynchronizedOrbiter>();
            // The synchronized orbiter sits on the rig object and joins the two halves: the
            // simulated orbiter beside it and the rendered camera on an object of its own.
            sync->SimulatedCamera = Ref<V2MouseOrbiter>(rig);
            sync->RenderedCamera = Ref<Camera>(rendered);
            cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
            cameras->KorvelGameManager = Ref<V2MatchView>(&manager);
            V2MatchRig::Parts(manager).GameCameraManager = Ref<V2CameraManager>(cameras);
            V2MatchRig::Parts(manager).CueOrbiter = Ref<SynchronizedOrbiter>(sync);
        };
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = "me";
        auto match = std::make_shared<QuendraService::MatchData>(
            user, nullptr, "", 0, "", "", QuendraService::GameType::EightBall, type, QuendraService::Bet::Casual,
            Guid::NewGuid(), 0, false);
        BuildScene(match, nullptr);
        top = GameObject::Create("TopCamera")->AddComponent<Camera>();
        // The top camera has to be registered before the first test pockets the cue ball, as the
        // manager is expected to switch to it and enable it.
        cameras->RegisterCamera(V2CameraType::TopCam, top);
        cameras->SetAimCameraType(V2CameraType::FixedCueCam);
    }
};

TEST_F(MatchCameraFixture, TurnStartsAimOnOwnTurnsSpectateOnTheComputersAndGameOverWanders) {
    Build(MatchType::VersusAI);
    ASSERT_NE(cameras->CueCameraOrbiter(), nullptr); // wired when the interface initialised
    auto players = gm->Players();
    players->SetTurn(players->ThisPlayer()->PlayerId());
    ui->NotifyTurnStart();
    EXPECT_EQ(cameras->ManagerState(), State::Aim);
    EXPECT_EQ(cameras->CurrentCameraType(), V2CameraType::FixedCueCam);
    EXPECT_TRUE(cameras->CursorLock);

    players->SetTurn(players->OtherPlayer()->PlayerId());
    ui->NotifyTurnStart();
    EXPECT_EQ(cameras->ManagerState(), State::Spectate);

    // The free cue camera follows the cue ball; once it is pocketed the top camera takes over.
    players->SetTurn(players->ThisPlayer()->PlayerId());
    // The aim camera is changed while the manager still spectates; the check waits until the turn
    // start has brought it back to aiming.
    cameras->SetAimCameraType(V2CameraType::FreeCueCam);
    ui->NotifyTurnStart();
    ASSERT_EQ(cameras->CurrentCameraType(), V2CameraType::FreeCueCam);
    gm->InformCueBallPocketed();
    EXPECT_EQ(cameras->CurrentCameraType(), V2CameraType::TopCam);
    EXPECT_TRUE(top->Enabled());

    QuendraNetwork::V2GameOverData record;
    record.Win = true;
    V2MatchRig::Results(*gm).GameOver(record);
    EXPECT_EQ(cameras->ManagerState(), State::Wander);
}

TEST_F(MatchCameraFixture, PracticeTurnsAlwaysAim) {
    Build(MatchType::Practice);
    // Spectate is forced first, so that the Aim checked below can only come from the practice turn
    // start.
    cameras->SwitchState(State::Spectate);
    ui->NotifyPracticeTurnStart();
    EXPECT_EQ(cameras->ManagerState(), State::Aim);
}

} // namespace
} // namespace Quendra
