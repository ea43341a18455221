// The table's and the room's cameras through the camera manager's states: every state finds its camera,
// nothing is logged as missing, the side camera turns to the cue ball and the room tour moves.
#include <gtest/gtest.h>

#include "../frame/console_capture.h"
#include <cmath>
#include "platform/core/mathf.h"
#include "platform/render/camera.h"
#include "table/ball_follow.h"
#include "table/look_at.h"
#include "match/v2_camera_manager.h"
#include "match/v2_room_wanderer.h"
#include "match/v2_spectator_look.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_scene.h"
#include "match/v2_table_cam_controller.h"
#include "../table/table_fixture.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

TEST(TableCameras, EveryStateFindsItsCameraWithoutAnErrorAndTheSideCameraTracksTheCueBall) {
    // Created before the scene, so that errors logged while the table is being built count in the
    // final check too.
    ConsoleCapture console;
    Testing::TableScene s(TableLayouts::EightBall());
    auto* cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
    cameras->KorvelGameManager = Ref<V2MatchView>(s.manager);
    V2MatchRig::Parts(*s.manager).GameCameraManager = Ref<V2CameraManager>(cameras);
    auto* controller = s.table->GetComponent<V2TableCamController>();
    ASSERT_NE(controller, nullptr);
    controller->InitReferences(cameras);

    // The room's tour, with two spots.
    GameObject* tourObject = GameObject::Create("RoomWanderer");
    // Kept inactive while it is being filled, so the tour does not start up before it has its
    // camera, speed, curve and spots.
    tourObject->SetActive(false);
    Camera* wander = GameObject::Create("WanderCamera")->AddComponent<Camera>();
    auto* tour = tourObject->AddComponent<V2RoomWanderer>();
    tour->WanderCam = Ref<Camera>(wander);
    tour->WanderSpeed = 2.0f;
    tour->AnimCurve = AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    for (Vector3 at : {Vector3{-20, 10, -20}, Vector3{20, 10, -20}}) {
        Transform* spot = GameObject::Create("Spot")->GetTransform();
        // Each spot looks from its own position towards the world's origin.
        spot->SetPositionAndRotation(at, Quaternion::LookRotation(-at));
        tour->Spots.emplace_back(spot);
    }
    tourObject->SetActive(true);
    s.Step();

    // Spectating: the side spots in turn, then the top and tournament cameras.
    cameras->SwitchState(V2CamManagerState::Spectate);
    s.Step(2);
    Camera* side = cameras->GetCurrentCamera();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(cameras->CurrentCameraType(), V2CameraType::SideCam);
    // It turns with the cue ball, a share of the ball's way from the middle of the table.
    const LookAt* tracking = side->GetComponent<LookAt>();
    ASSERT_TRUE(tracking && tracking->FollowArea);
    const Vector3 centre = tracking->FollowArea->center;
    // A share of 0 would aim at the middle of the area and 1 at the ball itself; with 0.5, a ball
    // 2 units from the middle gives an aim 1 unit out. The dot product above 0.999 allows the view
    // to be about 2.5 degrees off that aim.
    const Vector3 aim = centre + (controller->WhiteBall->GetTransform()->Position() - centre) * tracking->FollowShare;
    EXPECT_GT(Vector3::Dot(side->GetTransform()->Forward(), (aim - side->GetTransform()->Position()).Normalized()),
              0.999f)
        << "the side camera does not follow the cue ball";
    // Spectating begins at the first of four side spots. Six changes therefore pass the other
    // three, the top and the tournament camera, and come round to a side spot again.
    std::vector<V2CameraType> seen;
    for (int i = 0; i < 6; ++i) {
        cameras->NextSpectateCamera();
        seen.push_back(cameras->CurrentCameraType());
    }
    EXPECT_EQ(seen,
              (std::vector<V2CameraType>{V2CameraType::SideCam, V2CameraType::SideCam, V2CameraType::SideCam,
                                         V2CameraType::TopCam, V2CameraType::TournamentCam, V2CameraType::SideCam}));

    // Ball in hand, then game over: the top view, then the room tour, which moves and stops on leaving.
    cameras->SwitchState(V2CamManagerState::Reposition);
    EXPECT_EQ(cameras->CurrentCameraType(), V2CameraType::TopCam);
    cameras->SwitchState(V2CamManagerState::Wander);
    EXPECT_EQ(cameras->GetCurrentCamera(), wander);
    EXPECT_TRUE(tour->IsWandering());
    // Taken right after the switch, so the distance measured ten steps later is the tour's own
    // movement and not the jump to its first spot.
    const Vector3 start = wander->GetTransform()->Position();
    s.Step(10);
    EXPECT_GT((wander->GetTransform()->Position() - start).Magnitude(), 1.0f) << "the tour stands still";
    cameras->SwitchState(V2CamManagerState::Spectate);
    EXPECT_FALSE(tour->IsWandering());

    // Comes last so that it covers every state visited above.
    for (const auto& [level, line] : console.Lines()) EXPECT_NE(level, Console::Level::Error) << line;
}

// Watching the opponent's turn: from every side spot, wherever the cue ball stands on the bed, the whole
// table with its rails is in view on a 4:3 and a 16:9 screen.
TEST(TableCameras, EverySideSpotKeepsTheWholeTableInViewWhereverTheCueBallIs) {
    for (const TableLayout& layout : {TableLayouts::EightBall(), TableLayouts::Snooker(), TableLayouts::Carom()}) {
        SCOPED_TRACE(layout.Name);
        Testing::TableScene s(layout);
        auto* cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
        cameras->KorvelGameManager = Ref<V2MatchView>(s.manager);
        s.table->GetComponent<V2TableCamController>()->InitReferences(cameras);
        // A bare transform stands in for the cue ball, so it can be put anywhere on the bed
        // without physics moving it.
        Transform* ball = GameObject::Create("Ball")->GetTransform();
        cameras->SetSideCameraTarget(ball);
        // Half the table's outer size with cushions and rails, which gives the corners that have
        // to be visible. The ball's limits below stop one radius short of half the bed, the
        // furthest its centre can get.
        const float x = layout.Length / 2 + layout.CushionDepth + layout.RailWidth;
        const float z = layout.Width / 2 + layout.CushionDepth + layout.RailWidth;
        const float bx = layout.Length / 2 - layout.BallRadius, bz = layout.Width / 2 - layout.BallRadius;
        cameras->SwitchState(V2CamManagerState::Spectate);
        // The camera is changed in the loop's own step, so each pass sees one side spot. The
        // change after the fourth leads on to the top camera, but by then the loop is over.
        for (int spot = 0; spot < 4; ++spot, cameras->NextSpectateCamera()) {
            ASSERT_EQ(cameras->CurrentCameraType(), V2CameraType::SideCam);
            const Camera* side = cameras->GetCurrentCamera();
            // The middle, the four corners of the bed and the middle of one long side: the
            // extremes between which the tracking turns the camera.
            for (Vector3 at : {Vector3{0, 0, 0}, Vector3{-bx, 0, -bz}, Vector3{bx, 0, -bz}, Vector3{-bx, 0, bz},
                               Vector3{bx, 0, bz}, Vector3{0, 0, bz}}) {
                ball->SetPosition(at + Vector3{0, layout.BallRadius, 0});
                // No step runs in this test, so this call has to bring the view in line with the
                // ball's new place before the corners are measured.
                cameras->ChangeToSpectateCamera(false);
                for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
                    RenderScene::SetScreenSize(width, height);
                    for (float cx : {-x, x})
                        for (float cz : {-z, z}) {
                            // Viewport coordinates run from 0 to 1 across the screen. The depth is
                            // tested as well because a point behind the camera can also project
                            // into that range.
                            const Vector3 v = side->WorldToViewportPoint({cx, 0, cz});
                            EXPECT_TRUE(v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
                                << "spot " << spot + 1 << ", ball at " << at.x << "," << at.z << ", " << width << "x"
                                << height << ": the corner " << cx << "," << cz << " is at " << v.x << "," << v.y;
                        }
                }
            }
        }
        // The screen size is not part of the scene and would carry over to the next layout and to
        // later tests.
        RenderScene::SetScreenSize(1280, 720);
    }
}

// The table's chase camera waits switched off behind the cue ball; switched on, it follows the rolling ball
// at its offset and turns to the ball's course.
TEST(TableCameras, TheChaseCameraFollowsTheCueBallOnceSwitchedOn) {
    Testing::TableScene s(TableLayouts::EightBall());
    Transform* chaseObject = s.table->GetTransform()->Find("BallFollowCamera");
    ASSERT_NE(chaseObject, nullptr);
    auto* chase = chaseObject->GetGameObject()->GetComponent<BallFollow>();
    ASSERT_TRUE(chase && chase->Target);
    EXPECT_EQ(chase->Target.Get(), s.Body("BallWhite"));
    EXPECT_FALSE(chase->Enabled()) << "no view uses it yet";
    // The balls come to rest first, so that the speed given below is the only thing that sets the
    // cue ball moving.
    ASSERT_TRUE(s.SettleAll());
    chase->SetEnabled(true);
    s.Body("BallWhite")->SetVelocity({0.0f, 0.0f, 8.0f});
    s.Step(40);
    const Transform* ball = s.Ball("BallWhite")->GetTransform();
    const Transform* camera = chase->GetTransform();
    // FollowDistance is an offset in the camera's own axes, so it is turned by the camera's
    // rotation before being added to the ball's position.
    EXPECT_LT((camera->Position() - (ball->Position() + camera->Rotation() * chase->FollowDistance)).Magnitude(), 1e-3f)
        << "the camera is not at its offset from the ball";
    // The ball was sent along the world's forward axis, so that is its course. The limit of 0.9
    // leaves the camera about 25 degrees to lag behind or look down.
    EXPECT_GT(Vector3::Dot(camera->Forward(), Vector3::Forward()), 0.9f) << "the camera does not look along the course";
}

// Dragging has to take the view away from LookAt, and letting go has to hand it back. Zoom is then
// pushed past both ends of its range to see that it stops there.
TEST(TableCameras, ASpectatorDragTurnsTheSideViewAndLettingGoGivesItBackAndZoomStaysInRange) {
    Testing::TableScene s(TableLayouts::EightBall());
    // Input is shared by all tests, so leftovers from earlier ones are cleared before it is
    // attached to this scene's engine. The end of the test detaches it again while that engine
    // still exists.
    Input::Reset();
    Input::AttachTo(s.engine);
    Input::SetScreenSize(1280, 720);
    RenderScene::SetScreenSize(1280, 720);
    auto* cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
    cameras->KorvelGameManager = Ref<V2MatchView>(s.manager);
    cameras->CursorLock = true;
    auto* controller = s.table->GetComponent<V2TableCamController>();
    controller->InitReferences(cameras);
    cameras->SwitchState(V2CamManagerState::Spectate);
    s.Step(2);
    Camera* side = cameras->GetCurrentCamera();
    auto* look = side->GetComponent<LookAt>();
    auto* spectator = side->GetComponent<V2SpectatorLook>();
    ASSERT_TRUE(look && spectator);
    const float yaw = side->GetTransform()->EulerAngles().y;

    ScriptedInput::TouchDown(0, {600, 360});
    s.Step();
    // Moves the finger from 600 to 1000 in steps of 20 pixels, one per frame, so the drag arrives
    // as a steady motion and not as one jump.
    for (int i = 1; i <= 20; ++i) {
        ScriptedInput::TouchMove(0, {600.0f + 20 * i, 360});
        s.Step();
    }
    EXPECT_FALSE(look->Enabled()) << "the tracking keeps the view while dragging";
    // DeltaAngle takes the short way round, so a turn from 350 to 10 degrees counts as 20 and not
    // as 340.
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(yaw, side->GetTransform()->EulerAngles().y)), 5.0f)
        << "the drag did not turn the view";
    ScriptedInput::TouchUp(0, {1000, 360});
    s.Step(2);
    EXPECT_TRUE(look->Enabled()) << "letting go gives the view back to the tracking";

    // Spreading two fingers narrows the view down to its lower bound, pinching widens it up to the upper.
    float previous = spectator->TargetFov();
    for (float direction : {1.0f, -1.0f}) {
        // One gesture may not reach the end of the range, so six are made in the same direction.
        // Each starts with both fingers newly put down, so going back to the starting distance is
        // not itself read as a pinch.
        for (int round = 0; round < 6; ++round) {
            // Distance of each finger from the screen's centre at 640. Spreading goes from 40 to
            // 500, which puts the fingers at 140 and 1140, still on the 1280 pixel screen;
            // pinching runs the other way.
            const float from = direction > 0 ? 40.0f : 500.0f, to = direction > 0 ? 500.0f : 40.0f;
            ScriptedInput::TouchDown(0, {640 - from, 360});
            ScriptedInput::TouchDown(1, {640 + from, 360});
            s.Step();
            for (int i = 1; i <= 10; ++i) {
                const float d = from + (to - from) * i / 10.0f;
                ScriptedInput::TouchMove(0, {640 - d, 360});
                ScriptedInput::TouchMove(1, {640 + d, 360});
                s.Step();
            }
            ScriptedInput::TouchUp(0, {640 - to, 360});
            ScriptedInput::TouchUp(1, {640 + to, 360});
            s.Step();
        }
        EXPECT_EQ(spectator->TargetFov() < previous, direction > 0) << "the pinch did not zoom";
        EXPECT_GE(spectator->TargetFov(), spectator->CameraFovMin);
        EXPECT_LE(spectator->TargetFov(), spectator->CameraFovMax);
        // The target and the angle the camera really uses are separate values, so the bounds are
        // checked on both, here with a little slack for rounding.
        EXPECT_GE(side->FieldOfView, spectator->CameraFovMin - 0.01f);
        EXPECT_LE(side->FieldOfView, spectator->CameraFovMax + 0.01f);
        previous = spectator->TargetFov();
    }
    Input::Detach();
    Input::Reset();
}

} // namespace
} // namespace Quendra
