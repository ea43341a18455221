// The focus aim camera on a small table: vertical drags pull it behind the aimed ball within the
// tutorial's range, other drags leave it, and after a shot it watches the pocket in line or the table.
#include <gtest/gtest.h>

#include <memory>

#include "../table/aim_fixture.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_camera_manager.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "table/cross_platform_input.h"
#include "table/touch_input_method.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using State = TargetBallFocusCamState;
using Testing::AimScene;
using Testing::Layout;

// The cue ball, Ball_1 on the straight line to the far right corner pocket, and Ball_3 off that line
// (or, with `blocked`, between Ball_1 and the pocket).
TableLayout CornerLine(bool blocked) {
    const TableLayout base = TableLayouts::EightBall();
    const Vector3 white{-base.Length / 4, 0, 0};
    const Vector3 line = (Testing::FarCornerPocket(base) - white).Flattened();
    const Vector3 third = blocked ? white + line * 0.8f : Vector3{-base.Length / 4, 0, -base.Width / 3};
    return Layout(base, white, {{"Ball_1", white + line * 0.5f}, {"Ball_3", third}});
}

struct FocusScene : AimScene {
    V2CameraManager* cameras = nullptr;
    TargetBallFocusCam* focus = nullptr;
    Camera* camera = nullptr;
    Camera* tournament = nullptr;
    Transform* cueCamera = nullptr;

    explicit FocusScene(const TableLayout& l) : AimScene(l) {
        Input::Reset();
        Input::AttachTo(engine);
        Input::SetScreenSize(1280, 720);
        RenderScene::SetScreenSize(1280, 720);
        CrossPlatformInput::SetCurrentInputModule(std::make_shared<TouchInputMethod>());
        CrossPlatformInput::EnableInput();
        V2MatchRig::Parts(*manager).Cue = Ref<V2Cue>(cue);
        cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
        cameras->KorvelGameManager = Ref<V2MatchView>(manager);
        cameras->CursorLock = true;
        V2MatchRig::Parts(*manager).GameCameraManager = Ref<V2CameraManager>(cameras);
        cueCamera = GameObject::Create("CueCamera")->GetTransform();
        const Vector3 white = Pos("BallWhite");
        cueCamera->SetPositionAndRotation(white + Vector3{-6, 3, 0},
                                          Quaternion::LookRotation(white - (white + Vector3{-6, 3, 0})));
        GameObject* go = GameObject::Create("TargetBallFocusCamera");
        camera = go->AddComponent<Camera>();
        focus = go->AddComponent<TargetBallFocusCam>();
        focus->CueCamera = Ref<Transform>(cueCamera);
        cameras->TargetBallFocusCamera = Ref<Camera>(camera);
        tournament = GameObject::Create("Tournament")->AddComponent<Camera>();
        tournament->GetTransform()->SetPositionAndRotation({0, 40, -20}, Quaternion::Euler(60, 0, 0));
        tournament->FieldOfView = 45.0f;
        focus->TournamentCam = Ref<Camera>(tournament);
        focus->Initialize();
    }
    ~FocusScene() {
        Input::Detach();
        Input::Reset();
    }
    // A touch drag of `steps` moves of (dx, dy) pixels each, then lifted.
    void Drag(Vector2 delta, int steps = 10) {
        Vector2 at{640, 500};
        ScriptedInput::TouchDown(0, at);
        Step();
        for (int i = 0; i < steps; ++i) {
            at = at + delta;
            ScriptedInput::TouchMove(0, at);
            aim->Draw();
            Step();
        }
    }
    void Lift() {
        ScriptedInput::TouchUp(0, {640, 100});
        Step();
    }
};

TEST(TargetBallFocusCam, AVerticalDragPullsTheViewBehindTheAimedBallWithinTheTutorialRange) {
    FocusScene s(CornerLine(false));
    ASSERT_TRUE(s.focus->IsInitialized());
    s.AimAt("Ball_1");
    s.Step();
    EXPECT_EQ(s.focus->CurrentState, State::Idle);
    EXPECT_EQ(s.camera->GetTransform()->Position(), s.cueCamera->Position()) << "at rest on the cue camera";
    EXPECT_FLOAT_EQ(s.camera->FieldOfView, 40.0f);

    // A diagonal drag exactly five times as steep as wide turns the cue, not this camera.
    s.Drag({10, -50});
    EXPECT_EQ(s.focus->DeltaY, 0.0f);
    s.Lift();

    // Dragging down far: before the tutorial is done the back range ends at 30, the narrowest view.
    s.Drag({0, -40});
    EXPECT_FLOAT_EQ(s.focus->DeltaY, 30.0f);
    EXPECT_EQ(s.focus->CurrentState, State::DraggingBack);
    EXPECT_NEAR(s.camera->FieldOfView, 30.0f, 0.01f);
    const Vector3 ball = s.aim->TargetBallRenderedPosition;
    const Transform* view = s.camera->GetTransform();
    EXPECT_GT(Vector3::Dot(view->Forward(), (ball - view->Position()).Normalized()), 0.999f) << "looks at the ball";
    const Vector3 behind = (ball - view->Position()).Flattened().Normalized();
    EXPECT_GT(Vector3::Dot(behind, s.aim->AimHelperDirection.Flattened().Normalized()), 0.999f)
        << "stands behind the ball on the aim line";
    s.Lift();
    EXPECT_EQ(s.focus->CurrentState, State::DraggingBack) << "with a ball aimed at, the view stays after letting go";

    // Aimed at no ball (towards the near cushion), a downward drag leaves the camera at rest.
    s.focus->ResetCamera();
    s.AimAlong({-1, 0, 0});
    ASSERT_EQ(s.aim->TargetBallRigidBody.Get(), nullptr);
    s.Drag({0, -40});
    EXPECT_EQ(s.focus->DeltaY, 0.0f);
    EXPECT_EQ(s.focus->CurrentState, State::Idle);
    s.Lift();
}

TEST(TargetBallFocusCam, AfterTheShotItWatchesThePocketInLineOrTheTableFromAbove) {
    const struct {
        const char* what;
        bool blocked;
        bool carom;
        bool pocketView;
    } cases[] = {{"a clear line to the corner", false, false, true},
                 {"a ball before the pocket", true, false, false},
                 {"carom has no pockets to watch", false, true, false}};
    for (const auto& c : cases) {
        FocusScene s(CornerLine(c.blocked));
        if (c.carom) V2MatchRig::SetGameType(*s.manager, QuendraService::GameType::ThreeCushion);
        s.AimAt("Ball_1");
        s.Step();
        s.focus->CurrentState = State::CueBallHit;
        s.Step(2);
        EXPECT_EQ(s.focus->CurrentState, State::ViewTable) << c.what;
        const Vector3 at = s.camera->GetTransform()->Position();
        const bool overhead = (at - s.tournament->GetTransform()->Position()).Magnitude() < 1e-3f;
        EXPECT_EQ(overhead, !c.pocketView) << c.what;
        if (c.pocketView) {
            // Beyond the pocket the ball rolls to, looking back over the table.
            const Vector3 toCamera = (at - s.aim->TargetBallRenderedPosition).Flattened().Normalized();
            EXPECT_GT(Vector3::Dot(toCamera, s.aim->AimHelperDirection.Flattened().Normalized()), 0.9f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(s.camera->FieldOfView, 45.0f) << c.what;
            EXPECT_EQ(s.camera->CullingMask & (1u << TargetBallFocusCam::HiddenOverheadLayer), 0u) << c.what;
        }
        s.focus->ResetCamera();
        EXPECT_FLOAT_EQ(s.camera->FieldOfView, 40.0f);
        EXPECT_EQ(s.camera->CullingMask, 0xFFFFFFFFu);
        EXPECT_EQ(s.focus->CurrentState, State::Idle);
    }
}

} // namespace
} // namespace Quendra
