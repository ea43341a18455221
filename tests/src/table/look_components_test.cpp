// The table's and the room's small look components: the blade mesh, the material and texture animators,
// the particle emitter, the top view's size, the touch camera and the face-to-camera turn.
#include <gtest/gtest.h>

#include <cmath>
#include "match/v2_camera_manager.h"
#include "match/v2_face_to_camera.h"
#include "match/v2_table_cam_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/collider.h"
#include "table/ball_follow.h"
#include "table/laser_cue_p_blade_creator.h"
#include "table/material_property_animator.h"
#include "table/utility_cameras.h"

namespace Quendra {
namespace {

// Each test gets a fresh engine. The scope is declared after the engine because it refers to it,
// and members are destroyed in reverse order, so the scope ends while the engine still exists.
struct LookComponents : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    void Frame(double seconds = 0.1) { engine.Step(seconds); }
};

// The vertex order matters to the indices used here. With n = 8 there are 22 x 8 + 4 = 180
// vertices: the bottom cap's centre at 0 and its ring after it, the top cap's centre at 9 and its
// ring, then the side from 18 on, starting with a top and bottom pair.
TEST_F(LookComponents, TheBladeIsABodyAndANarrowerTipWithCapsAndASeam) {
    const int n = 8;
    MeshPtr cone = LaserCuePBladeCreator::Cone(n, 2.0f, 1.0f, 5.0f, true, false);
    ASSERT_EQ(cone->Vertices().size(), static_cast<size_t>(22 * n + 4));
    // Bottom cap: the centre and its ring face down; top cap up; the sides face out.
    EXPECT_EQ(cone->Normals()[0], Vector3::Down());
    EXPECT_EQ(cone->Normals()[n + 1], Vector3::Up());
    const size_t side = 2 * n + 2;
    EXPECT_NEAR(cone->Vertices()[side].y, 5.0f, 1e-5f);
    EXPECT_NEAR(std::hypot(cone->Vertices()[side].x, cone->Vertices()[side].z), 1.0f, 1e-5f)
        << "the side's top at the top radius";
    EXPECT_NEAR(std::hypot(cone->Vertices()[side + 1].x, cone->Vertices()[side + 1].z), 2.0f, 1e-5f);
    // The side's normals stay horizontal although the side slopes. A normal square to this slope,
    // 1 inwards over 5 up, would have y of about 0.2.
    EXPECT_NEAR(cone->Normals()[side + 2].y, 0.0f, 1e-6f);
    EXPECT_EQ(cone->Uvs()[side], (Vector2{0, 1}));
    EXPECT_EQ(cone->Uvs()[side + 1], (Vector2{0, 0}));
    // The seam pair closes the side at u = 1.
    const size_t last = cone->Vertices().size() - 2;
    // The seam needs its own vertices: if the last face shared the first pair, u would run back
    // from near 1 to 0 across it and squeeze the whole texture in there.
    EXPECT_EQ(cone->Uvs()[last], (Vector2{1, 1}));
    EXPECT_EQ(cone->Uvs()[last + 1], (Vector2{1, 0}));
    // For n = 8 the first ring vertex lies at 45 degrees, which gives u = 0.5 + 0.5 x 0.707 =
    // 0.854.
    EXPECT_NEAR(cone->Uvs()[1].x, 0.5f + 0.5f * std::cos(6.2831855f / n), 1e-5f) << "caps map the ring onto the disc";
    EXPECT_FALSE(cone->Triangles().empty());

    GameObject* go = GameObject::Create("Blade");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* creator = go->AddComponent<LaserCuePBladeCreator>();
    creator->MeshFilter = Ref<MeshFilter>(filter);
    creator->BladeHeight = 10.0f;
    creator->BladeTipPercent = 0.2f;
    creator->RecreateBlade();
    ASSERT_NE(filter->SharedMesh, nullptr);
    EXPECT_EQ(filter->SharedMesh->Name, "LaserCuePMesh");
    // BladeHeight is the height of the whole blade: the tip takes its share out of the 10 units
    // and is not added on top.
    EXPECT_NEAR(filter->SharedMesh->GetBounds().Max().y, 10.0f, 1e-4f) << "the tip sits on the body";
    EXPECT_NEAR(filter->SharedMesh->GetBounds().Min().y, 0.0f, 1e-4f);
}

TEST_F(LookComponents, AnimatorsPlayLoopingCurvesAndScrollTextures) {
    GameObject* go = GameObject::Create("Sign");
    // The object stays inactive while its components are filled in, so that the animators start
    // with their lists complete when it is switched on.
    go->SetActive(false);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({Material::Create(), Material::Create()});
    auto* animator = go->AddComponent<MaterialPropertyAnimator>();
    MaterialPropertyAnimatorMeta colour;
    colour.materialIndex = 1;
    colour.property = "_TintColor";
    colour.Type = MaterialPropertyType::ColorAlpha;
    // Both keys hold 0.5 with flat tangents, so the expected colour does not depend on how much
    // time the frame adds.
    colour.Curve = AnimationCurve({{0.0f, 0.5f, 0, 0}, {1.0f, 0.5f, 0, 0}});
    MaterialPropertyAnimatorMeta ramp;
    ramp.property = "_Glossiness";
    // Tangents of 1 between (0, 0) and (1, 1) make a straight line, so the value equals the time.
    ramp.Curve = AnimationCurve({{0.0f, 0.0f, 1, 1}, {1.0f, 1.0f, 1, 1}});
    animator->PropertyAnimatorMetas = {colour, ramp};
    auto* scroll = go->AddComponent<TextureAnimator>();
    scroll->TextureAnimatorMetas = {{0, 0.5f, -0.25f}};
    go->SetActive(true);
    // Activation creates one clock for each animated property, and the test sets the second one by
    // hand below.
    ASSERT_EQ(animator->CurrentSeconds.size(), 2u);
    Frame(0.1);
    const Color c = renderer->GetMaterials()[1]->GetColor("_TintColor");
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f})) << "all four channels take the value";
    // Past the last key the curve starts again: its clock at 1.25 plays the value at 0.25.
    animator->CurrentSeconds[1] = 1.25f;
    Frame(0.1);
    AnimationCurve looped = ramp.Curve;
    // The value is played before the clock moves on; with this frame's 0.1 s added first it would
    // be the one at 0.35.
    EXPECT_NEAR(renderer->GetMaterials()[0]->GetFloat("_Glossiness"), looped.Evaluate(0.25f), 1e-4f);
    // A curve that held its last key instead of looping would give 1, so this shows that the two
    // outcomes differ.
    EXPECT_LT(looped.Evaluate(0.25f), 0.5f);
    // The texture moves at its speed on both axes.
    const Vector2 offset = renderer->GetMaterials()[0]->GetTextureTransform("_MainTex").Offset;
    EXPECT_GT(offset.x, 0.0f);
    // The speeds are 0.5 and -0.25, so y is always -0.5 times x. Comparing the ratio keeps the
    // check independent of the time that has passed.
    EXPECT_NEAR(offset.y, -0.5f * offset.x, 1e-5f);
}

TEST_F(LookComponents, ParticlesAreBornAtTheRateAndDieAtTheirLifetime) {
    auto* p = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    p->EmissionRate = 20;
    p->StartLifetime = 1.0f;
    p->Simulate(0.5f);
    EXPECT_EQ(p->ParticleCount(), 10);
    p->Stop();
    p->Simulate(1.01f);
    EXPECT_EQ(p->ParticleCount(), 0) << "none outlives its lifetime";
    p->Duration = 0.1f;
    p->Play();
    p->Simulate(0.1f);
    p->Simulate(0.5f);
    EXPECT_FALSE(p->IsPlaying()) << "a burst stops after its duration";
    EXPECT_EQ(p->ParticleCount(), 2);
}

// Below 16:9 the size grows so that the visible half width stays at 6 x 16/9 = 10.67 units: on 4:3
// the size is 8, and 8 x 4/3 is 10.67 again. From 16:9 upwards the size is used as given.
TEST_F(LookComponents, TheTopViewKeepsTheTableWidthOnNarrowScreens) {
    struct Case {
        float aspect, size;
    };
    const Case cases[] = {{4.0f / 3.0f, 1.3333333f * 6}, {16.0f / 9.0f, 6}, {21.0f / 9.0f, 6}};
    for (const Case& c : cases)
        EXPECT_NEAR(V2TableCamController::TopCameraSize(6, c.aspect), c.size, 1e-4f) << c.aspect;

    // A perspective top camera gets an orthographic projection of that size.
    Screen::Report(1024, 768, false);
    GameObject* go = GameObject::Create("Table");
    auto* top = GameObject::Create("TopCamera")->AddComponent<Camera>();
    auto* controller = go->AddComponent<V2TableCamController>();
    controller->OrthographicSize = 6;
    controller->TopCamera = Ref<Camera>(top);
    controller->SetTopCameraSize();
    // The projection looks down -z, so the points at z = -5 lie in front of the camera. A result
    // of 1 is the edge of the view, and with an orthographic projection the depth does not change
    // x or y.
    const Matrix4x4 p = top->ProjectionMatrix();
    EXPECT_NEAR(p.MultiplyPoint({0, 8, -5}).y, 1.0f, 1e-4f) << "the view's top edge at 8 units on 4:3";
    EXPECT_NEAR(p.MultiplyPoint({8 * 4.0f / 3, 0, -5}).x, 1.0f, 1e-4f);
    // The screen size is shared static state, so it is set again for the tests that follow.
    Screen::Report(1280, 720, false);
}

TEST_F(LookComponents, APinchZoomsAboutThePointUnderTheFingers) {
    Input::Reset();
    Input::AttachTo(engine);
    Screen::Report(800, 600, false);
    GameObject* go = GameObject::Create("MapCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->Orthographic = true;
    cam->OrthographicSize = 10;
    go->AddComponent<TouchCamera>();
    const Vector2 a{300, 300}, b{500, 300};
    ScriptedInput::TouchDown(0, a);
    ScriptedInput::TouchDown(1, b);
    Frame();
    const Vector3 under = cam->ScreenToWorldPoint({400, 300, 1});
    // The fingers spread to twice their distance about the same centre: half the size, same point under them.
    ScriptedInput::TouchMove(0, {200, 300});
    // The fingers go from 200 to 400 pixels apart, so the size becomes 10 x 200 / 400 = 5.
    ScriptedInput::TouchMove(1, {600, 300});
    Frame();
    EXPECT_NEAR(cam->OrthographicSize, 5.0f, 1e-4f);
    const Vector3 now = cam->ScreenToWorldPoint({400, 300, 1});
    EXPECT_NEAR((now - under).Magnitude(), 0.0f, 1e-3f);
    // One finger drags the view with it.
    ScriptedInput::TouchUp(1, {600, 300});
    // Two frames pass before the position is read, so that only the drag is measured and not the
    // change from two fingers to one.
    Frame();
    Frame();
    const Vector3 before = cam->GetTransform()->Position();
    ScriptedInput::TouchMove(0, {260, 300});
    Frame();
    // The view is 2 x 5 = 10 units high on 600 pixels, so 60 pixels are 1 unit. The camera moves
    // by -1 so that the scene follows the finger to the right.
    EXPECT_NEAR((cam->GetTransform()->Position() - before).x, -60 * 5.0f / 600 * 2, 1e-3f);
    ScriptedInput::TouchUp(0, {260, 300});
    Frame();
    // Input is also static: it lets go of this test's engine before the fixture destroys it, and
    // the reset drops the scripted touches.
    Input::Detach();
    Input::Reset();
}

// The object copies the camera's direction, both forward and up, and does not aim at the camera's
// position. The camera is registered and selected before the frame because the turn reads the
// manager's active camera.
TEST_F(LookComponents, AFacingObjectTurnsParallelToTheActiveCamera) {
    GameObject* managerObject = GameObject::Create("V2CameraManager");
    auto* cameras = managerObject->AddComponent<V2CameraManager>();
    GameObject* camObject = GameObject::Create("Cam");
    camObject->GetTransform()->SetRotation(Quaternion::Euler(30, 40, 0));
    auto* cam = camObject->AddComponent<Camera>();
    cameras->RegisterCamera(V2CameraType::TopCam, cam);
    cameras->SelectCamera(V2CameraType::TopCam);
    auto* sign = GameObject::Create("Sign")->AddComponent<V2FaceToCamera>();
    sign->CameraManager = Ref<V2CameraManager>(cameras);
    Frame();
    EXPECT_LT(Vector3::Angle(sign->GetTransform()->Forward(), camObject->GetTransform()->Forward()), 0.1f);
    EXPECT_LT(Vector3::Angle(sign->GetTransform()->Up(), camObject->GetTransform()->Up()), 0.1f);
}

// The chase camera turns round to a ball's course as it rolls out and back, stays behind it at its offset all
// the way, and keeps its heading once the ball is still.
TEST(BallFollowCamera, FollowsTheBallOutAndBackAndHoldsWhenItStops) {
    Engine engine;
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    GameObject* ballObject = GameObject::Create("Ball_3");
    ballObject->AddComponent<SphereCollider>();
    auto* ball = ballObject->AddComponent<Rigidbody>();
    // Without gravity and drag the ball needs no table under it and keeps the course it is given.
    ball->SetUseGravity(false);
    ball->SetDrag(0.0f);
    auto* chase = GameObject::Create("ChaseCamera")->AddComponent<BallFollow>();
    chase->Target = Ref<Rigidbody>(ball);
    chase->FollowDistance = {0.0f, 1.0f, -3.0f};
    chase->RotationSpeed = 4.0f;
    const auto heading = [&] { return chase->GetTransform()->Rotation() * Vector3::Forward(); };
    // The offset is in the camera's own axes: (0, 1, -3) is 1 up and 3 back from wherever it is
    // heading, so the position must turn together with the rotation.
    const auto behindTheBall = [&] {
        const Vector3 expected =
            ballObject->GetTransform()->Position() + chase->GetTransform()->Rotation() * chase->FollowDistance;
        return (chase->GetTransform()->Position() - expected).Magnitude() < 1e-4f;
    };
    const auto roll = [&](Vector3 course, int frames) {
        ball->SetVelocity(course);
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
            // ASSERT_TRUE returns from this lambda only, not from the test, so the checks after a
            // failed roll still run.
            ASSERT_TRUE(behindTheBall()) << "frame " << i;
        }
    };

    roll({2.0f, 0.0f, 0.0f}, 120);
    EXPECT_GT(Vector3::Dot(heading(), Vector3::Right()), 0.99f) << "turned to the course out";
    // Five frames are about 0.08 s, too short for a half turn at this speed. The 115 frames after
    // them complete 2 s, as long as the way out.
    roll({-2.0f, 0.0f, 0.0f}, 5);
    EXPECT_GT(Vector3::Dot(heading(), Vector3::Right()), 0.0f) << "a turn at its speed, not a snap";
    roll({-2.0f, 0.0f, 0.0f}, 115);
    EXPECT_GT(Vector3::Dot(heading(), Vector3::Left()), 0.99f) << "turned round with the ball coming back";
    const Vector3 held = heading();
    // A zero velocity has no direction to turn to, so the last heading has to stay.
    roll({}, 30);
    EXPECT_GT(Vector3::Dot(heading(), held), 0.9999f) << "a ball at rest leaves the heading";

    ball->SetVelocity({0.0f, 0.0f, 1.0f});
    // No engine step runs between the new velocity and the check, so this call alone has to make
    // the whole turn at once.
    chase->ImmediateLook();
    EXPECT_GT(Vector3::Dot(heading(), Vector3::Forward()), 0.9999f);
}

} // namespace
} // namespace Quendra
