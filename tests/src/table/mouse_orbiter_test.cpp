#include <gtest/gtest.h>
#include "camera_rig_fixture.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_settings.h"
#include "platform/storage/settings_store.h"
#include "match/v2_cue.h"

namespace Quendra {
namespace {

using Testing::CameraRig;

constexpr float kGain = 2800.0f;
constexpr float kDt = static_cast<float>(CameraRig::kFrame);

// One finger pressed, then moved by (dx, dy) in the next frame.
void Drag(CameraRig& s, Vector2 from, Vector2 by) {
    ScriptedInput::TouchDown(0, from);
    s.Frame();
    ScriptedInput::TouchMove(0, {from.x + by.x, from.y + by.y});
    s.Frame();
}

void Release(CameraRig& s, Vector2 at) {
    ScriptedInput::TouchUp(0, at);
    s.Frame();
    s.Frame();
}

struct SensitivityGuard {
    SensitivityGuard(float camera, float aim) {
        SettingsStore::Shared().SetFloat("CameraSensitivity", camera);
        SettingsStore::Shared().SetFloat("PreciseAimSensitivity", aim);
    }
    ~SensitivityGuard() {
        SettingsStore::Shared().DeleteKey("CameraSensitivity");
        SettingsStore::Shared().DeleteKey("PreciseAimSensitivity");
    }
};

TEST(MouseOrbiterTest, HorizontalDragTurnsTheYawByScreenWidthAndSensitivity) {
    struct Case {
        int width;
        float cameraSlider; // 0..1 -> multiplier 0.5..2
        float multiplier;
    };
    for (const Case c : {Case{1920, 0.5f, 1.25f}, Case{960, 0.5f, 1.25f}, Case{1920, 1.0f, 2.0f}}) {
        SensitivityGuard guard(c.cameraSlider, 0.5f);
        CameraRig s(true, c.width);
        s.cameras->SwitchState(V2CamManagerState::Aim);
        const float yaw = s.rig->MX();
        const float pitch = s.rig->MY();
        Drag(s, {100, 500}, {120, 40});
        // The speed is the per-pixel reference (a 1920-wide screen) scaled by 1920 / width.
        const float expected = 1.0f * 120.0f * kGain * c.multiplier * kDt / static_cast<float>(c.width);
        EXPECT_NEAR(s.rig->MX() - yaw, expected, 1e-4f) << "width " << c.width;
        // The drag was mostly horizontal: the pitch stays.
        EXPECT_FLOAT_EQ(s.rig->MY(), pitch);
        Release(s, {220, 540});
    }
}

TEST(MouseOrbiterTest, TheSameDragTurnsTheSameAngleAtAnyFrameRate) {
    SensitivityGuard guard(0.5f, 0.5f);
    float turned[2] = {};
    int i = 0;
    for (double frame : {1.0 / 60.0, 1.0 / 12.0}) {
        CameraRig s(true, 1920);
        s.cameras->SwitchState(V2CamManagerState::Aim);
        const float yaw = s.rig->MX();
        ScriptedInput::TouchDown(0, {100, 500});
        s.engine.Step(frame);
        ScriptedInput::TouchMove(0, {400, 520});
        s.engine.Step(frame);
        turned[i++] = s.rig->MX() - yaw;
        Release(s, {400, 520});
    }
    EXPECT_GT(turned[0], 5.0f) << "a sixth of the screen turns the aim clearly";
    EXPECT_NEAR(turned[1], turned[0], 1e-3f);
}

TEST(CueTopViewTest, TheCueTurnsByTheAngleTheFingerSweepsAroundTheCueBall) {
    struct Case {
        Vector3 centre, from, to;
        float degrees;
    };
    const Vector3 c{2, 0, -1};
    for (const Case k :
         {Case{c, c + Vector3{0, 0, 1}, c + Vector3{0.5f, 0, 0.8660254f}, 30.0f},
          Case{c, c + Vector3{0, 0, 3}, c + Vector3{-1.5f, 0, 2.598076f}, -30.0f},
          // Across the seam behind the ball: -170 to 170 is a 20 degree turn, not 340.
          Case{c, c + Vector3{-0.1736482f, 0, -0.9848078f}, c + Vector3{0.1736482f, 0, -0.9848078f}, -20.0f},
          Case{c, c + Vector3{1, 0, 0}, c + Vector3{1, 5, 0}, 0.0f}, Case{c, c, c + Vector3{1, 0, 0}, 0.0f}})
        EXPECT_NEAR(V2Cue::SweptAngle(k.centre, k.from, k.to), k.degrees, 1e-3f);
}

TEST(MouseOrbiterTest, VerticalDragsPitchOnlyWhenTheyDominate) {
    CameraRig s;
    s.cameras->SwitchState(V2CamManagerState::Aim);
    s.rig->SyncOrbitY(30.0f);
    // |dy| == |dx|: yaw only.
    Drag(s, {100, 500}, {50, 50});
    EXPECT_FLOAT_EQ(s.rig->MY(), 30.0f);
    Release(s, {150, 550});
    // Mostly vertical: the pitch falls with an upward drag (speed 0.4 of the default).
    Drag(s, {100, 500}, {10, 60});
    EXPECT_NEAR(s.rig->MY(), 30.0f - 0.4f * 60.0f * kGain * kDt / 1080.0f, 1e-4f);
    Release(s, {110, 560});
    // The focus camera takes vertical drags itself.
    s.cameras->SetAimCameraType(V2CameraType::TargetBallFocusCam);
    s.rig->SyncOrbitY(20.0f);
    Drag(s, {100, 500}, {0, 80});
    EXPECT_FLOAT_EQ(s.rig->MY(), 20.0f);
}

TEST(MouseOrbiterTest, DragsMoveTheRigOnlyWhileTheManagerLetsThemThrough) {
    CameraRig s;
    const float yaw = s.rig->MX();
    // Not aiming yet.
    Drag(s, {100, 500}, {200, 0});
    EXPECT_FLOAT_EQ(s.rig->MX(), yaw);
    Release(s, {300, 500});
    // Ball in hand on the top camera.
    s.cameras->SwitchState(V2CamManagerState::Reposition);
    Drag(s, {100, 500}, {200, 0});
    EXPECT_FLOAT_EQ(s.rig->MX(), yaw);
    Release(s, {300, 500});
    // Aiming with a panel open (cursor lock off).
    s.cameras->SwitchState(V2CamManagerState::Aim);
    s.cameras->CursorLock = false;
    Drag(s, {100, 500}, {200, 0});
    EXPECT_FLOAT_EQ(s.rig->MX(), yaw);
    Release(s, {300, 500});
    s.cameras->CursorLock = true;
    // A touch's first frame only records where it is.
    ScriptedInput::TouchDown(0, {100, 500});
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->MX(), yaw);
    ScriptedInput::TouchMove(0, {300, 500});
    s.Frame();
    EXPECT_GT(s.rig->MX(), yaw);
}

TEST(MouseOrbiterTest, PreciseAimSlowsTheYawByTargetDistanceUntilAFastSwipe) {
    SensitivityGuard guard(1.0f, 0.5f); // camera sensitivity 2 must not apply in precise aim
    CameraRig s(true);
    s.cameras->SwitchState(V2CamManagerState::Aim);
    s.gm->Commands().SetPreciseAim(true);
    const float aimMultiplier = 1.25f;
    struct Case {
        float squaredDistance;
        float factor;
    };
    for (const Case c :
         {Case{9.0f, 0.5f}, Case{3.0f, 0.5f}, Case{0.25f, 5.0f}, Case{0.01f, 5.0f}, Case{1.625f, 2.75f}}) {
        // The cue ball stands at the origin, the target ball on the x axis (squared distances in metres).
        s.rig->AimTargetBallPosition = Vector3{std::sqrt(c.squaredDistance) * PhysicsSettings::kUnitsPerMetre, 0, 0};
        s.Frame();
        const float yaw = s.rig->MX();
        Drag(s, {100, 500}, {100, 0});
        const float expected = 1.0f * 0.08f * aimMultiplier * c.factor * 100.0f * kGain * kDt / 1920.0f;
        EXPECT_NEAR(s.rig->MX() - yaw, expected, 1e-5f) << "squared distance " << c.squaredDistance;
        Release(s, {200, 500});
    }
    // A step over one degree skips precise aim for the next frame: the swipe keeps full speed.
    s.rig->AimTargetBallPosition = Vector3{3 * PhysicsSettings::kUnitsPerMetre, 0, 0};
    ScriptedInput::TouchDown(0, {0, 500});
    s.Frame();
    ScriptedInput::TouchMove(0, {1800, 500});
    s.Frame();
    const float yaw = s.rig->MX();
    ScriptedInput::TouchMove(0, {1900, 500});
    s.Frame();
    EXPECT_NEAR(s.rig->MX() - yaw, 100.0f * kGain * kDt / 1920.0f, 1e-4f);
}

TEST(MouseOrbiterTest, PitchIsClampedToTheLimitsAndTheRigCirclesItsCentre) {
    struct Case {
        float pitch, min, max, expected;
    };
    for (const Case c :
         {Case{370, 5, 90, 10}, Case{370, -360, 360, 10}, Case{100, 10, 45, 45}, Case{-370, -360, 360, -10}})
        EXPECT_FLOAT_EQ(V2MouseOrbiter::ClampAngle(c.pitch, c.min, c.max), c.expected);

    CameraRig s;
    s.cueBall->SetPosition({1, 0, 2});
    s.rig->SetFreeCueCamLimits();
    s.rig->SyncOrbit({90.0f, 30.0f});
    s.Frame();
    const Transform* t = s.rig->transform();
    // Yaw 90 looks along +x, so the rig stands behind the ball on -x, raised by the pitch.
    const float r = s.rig->Distance;
    EXPECT_NEAR(t->Position().x, 1.0f - r * std::cos(30.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(t->Position().y, r * std::sin(30.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(t->Position().z, 2.0f, 1e-4f);

    s.rig->IsYRotationLocked = true;
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->MY(), 25.0f);
    // After the shot the rig stays at the point where the cue ball was struck.
    s.rig->IsYRotationLocked = false;
    s.rig->SetLastCueBallPos({5, 0, 5});
    s.rig->SetDistanceFollow(false);
    s.cueBall->SetPosition({-3, 0, -3});
    s.Frame();
    EXPECT_NEAR(s.rig->transform()->Position().z, 5.0f, 1e-4f);
}

} // namespace
} // namespace Quendra
