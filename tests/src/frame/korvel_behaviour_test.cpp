/*
 * Checks that a component built on KorvelBehaviour finds its own object and sibling parts, and
 * that the transform helpers turn, print and move as expected. The fixture's tests share a
 * pattern: add or destroy a component beside the probe, then ask the probe again to see whether a
 * kept answer still holds. Objects are created while an EngineScope is in place, whereas the
 * rotation and text checks are plain calculations that set up no engine.
 */
#include "frame/core/korvel_behaviour.h"
#include "frame/core/transform_extensions.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

using namespace Quendra;

namespace {
class Probe : public KorvelBehaviour {};

// A new fixture is built for each test, with its members in declaration order: the engine, the
// scope over it, then the object and its probe. Destruction runs the other way, so the scope ends
// before its engine does.
class KorvelBehaviourTest : public ::testing::Test {
protected:
    Engine mEngine;
    EngineScope mEngineCurrent{mEngine};
    GameObject* mObject = GameObject::Create("Probe");
    Probe* mProbe = mObject->AddComponent<Probe>();
};
} // namespace

TEST_F(KorvelBehaviourTest, OwnObjectAndTransform) {
    EXPECT_EQ(mProbe->gameObject(), mObject);
    EXPECT_EQ(mProbe->transform(), mObject->GetTransform());
}

TEST_F(KorvelBehaviourTest, MissingPartIsLookedUpAgainUntilFoundThenKept) {
    // This early miss matters: if null were kept as the answer, the lookup after AddComponent
    // would still fail.
    EXPECT_EQ(mProbe->canvasGroup(), nullptr);
    auto* group = mObject->AddComponent<UI::CanvasGroup>();
    EXPECT_EQ(mProbe->canvasGroup(), group);
    // A second group added later does not replace the kept one.
    mObject->AddComponent<UI::CanvasGroup>();
    EXPECT_EQ(mProbe->canvasGroup(), group);
}

TEST_F(KorvelBehaviourTest, DestroyedPartIsNotReturned) {
    auto* first = mObject->AddComponent<UI::CanvasGroup>();
    ASSERT_EQ(mProbe->canvasGroup(), first);
    Object::DestroyImmediate(first);
    // No step has run since the destruction, so the property itself has to notice that the kept
    // part is gone.
    EXPECT_EQ(mProbe->canvasGroup(), nullptr);
    mEngine.Step(0.02);
    auto* second = mObject->AddComponent<UI::CanvasGroup>();
    EXPECT_EQ(mProbe->canvasGroup(), second);
}

TEST_F(KorvelBehaviourTest, RectTransformReplacesTheTransform) {
    EXPECT_EQ(mProbe->rectTransform(), nullptr);
    auto* rect = mObject->AddComponent<UI::RectTransform>();
    EXPECT_EQ(mProbe->rectTransform(), rect);
    // The kept plain transform was replaced, so the transform property finds the new one.
    mEngine.Step(0.02);
    EXPECT_EQ(mProbe->transform(), static_cast<Transform*>(rect));
}

TEST(TransformExtensions, AxisRotationsAndText) {
    const auto near = [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-5f; };
    // In floats the cosine of 90 degrees is tiny but not zero, so results are compared by
    // distance, not for equality.
    EXPECT_TRUE(near(TransformExtensions::RotateYDegree({1, 0, 0}, 90), {0, 0, -1}));
    EXPECT_TRUE(near(TransformExtensions::RotateXDegree({0, 1, 0}, 90), {0, 0, 1}));
    EXPECT_TRUE(near(TransformExtensions::RotateZDegree({1, 0, 0}, 90), {0, 1, 0}));
    const Vector3 v{0.3f, -0.2f, 0.9f};
    EXPECT_TRUE(near(TransformExtensions::RotateYDegree(v, 33), Vector3::RotateYDegree(v, 33)));
    // One radian is about 57.29578 degrees, so both sides turn by the same angle.
    EXPECT_TRUE(near(TransformExtensions::RotateYRadian(v, 1.0f), Vector3::RotateYDegree(v, 57.29578f)));
    EXPECT_EQ(TransformExtensions::Get2DPosition({1, 2, 3}), Vector3(1, 0, 3));
    EXPECT_EQ(TransformExtensions::ToLongString(Vector3{1, 0.5f, -2}), "1, 0.5, -2");
    EXPECT_EQ(TransformExtensions::ToLongString(Quaternion::Identity()), "0, 0, 0, 1");
}

TEST(TransformExtensions, SetOneWorldCoordinate) {
    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 2, 3});
    // The parent's offset shows up any mix of local and world space in x: local 1 written back as
    // a world value would give 1, and world 11 written back as a local value would give 21,
    // instead of 11.
    TransformExtensions::SetY(child->GetTransform(), 5);
    const Vector3 p = child->GetTransform()->Position();
    EXPECT_NEAR(p.x, 11, 1e-5f);
    EXPECT_NEAR(p.y, 5, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
    TransformExtensions::SetX(nullptr, 1); // no transform: nothing happens
}
