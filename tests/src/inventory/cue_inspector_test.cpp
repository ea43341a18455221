// The 3D cue view: which model it keeps, and how one finger turns the cue and a pinch zooms.
#include <gtest/gtest.h>

#include <cmath>

#include "inventory/cue_inspector.h"
#include "match/cue_stick_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"

namespace Quendra {
namespace {

std::shared_ptr<const ObjectTemplate> Model(const std::string& name) {
    return std::make_shared<const ObjectTemplate>(
        ObjectTemplate{name, [](GameObject& root) { root.AddComponent<CueStickModel>(); }});
}

struct CueInspectorTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    CueInspector* inspector = nullptr;
    Transform* camera = nullptr;
    const Vector2 screen{1920, 1080};

    void SetUp() override {
        GameObject* root = GameObject::Create("CueInspector");
        root->SetActive(false);
        GameObject* holder = GameObject::Create("Holder");
        holder->GetTransform()->SetParent(root->GetTransform(), false);
        GameObject* eye = GameObject::Create("InspectorCamera");
        eye->GetTransform()->SetLocalPosition({0, 3, -15});
        camera = eye->GetTransform();
        inspector = root->AddComponent<CueInspector>();
        inspector->InspectorCamera = Ref<Transform>(camera);
        root->SetActive(true);
    }
    // A drag of one finger from `from` by `by`, one frame each, after the finger was lifted.
    void Drag(Vector2 from, Vector2 by) {
        inspector->ApplyControl(0, 0, std::nullopt, 1.0f / 60, screen);
        inspector->ApplyControl(0, 1, from, 1.0f / 60, screen);
        inspector->ApplyControl(0, 1, from + by, 1.0f / 60, screen);
    }
    float Yaw() const { return inspector->GetTransform()->EulerAngles().y; }
    float Tilt() const { return inspector->GetTransform()->EulerAngles().z; }
};

TEST_F(CueInspectorTest, TheSameModelIsKeptTurnedAndAnotherReplacesItFacingFront) {
    EXPECT_EQ(CueInspector::Instance(), inspector);
    inspector->InspectCue(Model("VoltCue"), nullptr, true, true);
    GameObject* first = inspector->CurrentCue.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->Name(), "Holder");
    Drag({100, 500}, {480, 0});
    const float turned = Yaw();
    EXPECT_NE(turned, 0.0f);
    inspector->InspectCue(Model("VoltCue"), nullptr, true, true);
    EXPECT_EQ(inspector->CurrentCue.Get(), first);
    EXPECT_FLOAT_EQ(Yaw(), turned);
    inspector->InspectCue(Model("MaplePro"), nullptr, false, false);
    ASSERT_NE(inspector->CurrentCue.Get(), nullptr);
    EXPECT_EQ(inspector->CurrentCue.Get()->Name(), "MaplePro");
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(inspector->IsControlActive());
}

TEST_F(CueInspectorTest, AScreenWidthTurnsHalfWayRoundAndAScreenHeightTiltsOnlyToTheLimit) {
    inspector->InspectCue(Model("VoltCue"), nullptr, true, true);
    // Half a screen width is 90 degrees; the cue turns against the finger about the up axis.
    Drag({100, 500}, {960, 0});
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 270.0f, 0.05f);
    Drag({100, 500}, {960, 0});
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 180.0f, 0.05f);
    // A full height would tilt 90 degrees: up gives -15 (345), down +15.
    Drag({500, 0}, {0, 1080});
    EXPECT_NEAR(Tilt(), 345.0f, 0.05f);
    Drag({500, 1080}, {0, -1080});
    Drag({500, 1080}, {0, -1080});
    EXPECT_NEAR(Tilt(), 15.0f, 0.05f);
    EXPECT_FLOAT_EQ(CueInspector::LimitTilt(-40), 345.0f);
    EXPECT_FLOAT_EQ(CueInspector::LimitTilt(200), 345.0f);
    EXPECT_FLOAT_EQ(CueInspector::LimitTilt(10), 10.0f);
}

TEST_F(CueInspectorTest, AZoomStaysInsideItsLimitsAndTheNextFingerFrameDoesNotTurn) {
    inspector->InspectCue(Model("VoltCue"), nullptr, true, true);
    // A long zoom one way stops a third farther and higher, the other way a third nearer and lower.
    for (int i = 0; i < 50; ++i) inspector->ApplyControl(1.0f, 2, std::nullopt, 1.0f / 60, screen);
    EXPECT_NEAR(camera->LocalPosition().z, -15 * 1.33f, 1e-3f);
    EXPECT_NEAR(camera->LocalPosition().y, 3 * 1.33f, 1e-3f);
    for (int i = 0; i < 50; ++i) inspector->ApplyControl(-1.0f, 2, std::nullopt, 1.0f / 60, screen);
    EXPECT_NEAR(camera->LocalPosition().z, -15 * 0.66f, 1e-3f);
    EXPECT_NEAR(camera->LocalPosition().y, 3 * 0.66f, 1e-3f);
    // The first one-finger frame after the zoom only marks the place; the next one turns.
    inspector->ApplyControl(0, 1, Vector2{100, 500}, 1.0f / 60, screen);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    inspector->ApplyControl(0, 1, Vector2{1060, 500}, 1.0f / 60, screen);
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 270.0f, 0.05f);
    // With control off nothing moves.
    inspector->SetControlActive(false);
    Drag({100, 500}, {960, 0});
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 270.0f, 0.05f);
    // The bounds are taken in the order written, also when the first exceeds the second.
    EXPECT_FLOAT_EQ(CueInspector::Clamp(5, 10, 1), 10.0f);
    EXPECT_FLOAT_EQ(CueInspector::Clamp(12, 10, 1), 1.0f);
}

} // namespace
} // namespace Quendra
