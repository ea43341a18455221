#include "platform/render/stick_shadow.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

using namespace Quendra;

namespace {
class StickShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        shadow = GameObject::Create("CueShadow")->AddComponent<StickShadow>();
        shadow->FrontRadius = 0.1f;
        shadow->BackRadius = 0.2f;
        shadow->Opacity = 0.6f;
        shadow->AreaMin = {-10, -5};
        shadow->AreaMax = {10, 5};
    }
    Engine engine;
    EngineScope engineCurrent{engine};
    StickShadow* shadow = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(StickShadowTest, FallsAlongTheLightAndFadesWhereTheStickIsHigher) {
    // Straight down: under the stick; the raised back end throws a wider, fainter shadow.
    auto strip = shadow->Project({0, 0.1f, 0}, {-4, 1.2f, 0}, Vector3::Down());
    ASSERT_TRUE(strip);
    ExpectNear(strip->Front.Point, {0, 0, 0});
    ExpectNear(strip->Back.Point, {-4, 0, 0});
    EXPECT_NEAR(strip->Front.Width, 0.2f, 1e-5f) << "a stick resting on the cloth: its own width";
    EXPECT_NEAR(strip->Front.Alpha, 0.6f, 1e-5f);
    EXPECT_NEAR(strip->Back.Width, 0.4f * (1 + 1.0f * 0.6f), 1e-5f);
    EXPECT_NEAR(strip->Back.Alpha, 0.6f / (1 + 1.0f * 1.5f), 1e-5f);

    // A light coming down at 45 degrees towards +x moves each end by its height.
    strip = shadow->Project({0, 1, 0}, {-4, 2, 0}, Vector3{1, -1, 0});
    ASSERT_TRUE(strip);
    ExpectNear(strip->Front.Point, {1, 0, 0});
    ExpectNear(strip->Back.Point, {-2, 0, 0});
}

TEST_F(StickShadowTest, IsCutToTheClothAndVanishesOffIt) {
    // The butt reaches past the rail at x = -10: the shadow stops at the rail, with the width found there.
    const auto strip = shadow->Project({-6, 0.1f, 1}, {-14, 0.1f, 1}, Vector3::Down());
    ASSERT_TRUE(strip);
    ExpectNear(strip->Front.Point, {-6, 0, 1});
    ExpectNear(strip->Back.Point, {-10, 0, 1});
    EXPECT_NEAR(strip->Back.Width, 2 * 0.15f, 1e-5f) << "half way along, half way between the radii";
    // Wholly beyond the side rail, or parallel to it outside: nothing is drawn.
    EXPECT_FALSE(shadow->Project({0, 0.1f, 6}, {-4, 0.1f, 7}, Vector3::Down()));
    EXPECT_FALSE(shadow->Project({0, 0.1f, 6}, {-4, 0.1f, 6}, Vector3::Down()));
    // A stick crossing the cloth corner to corner keeps only the part over it.
    const auto corner = shadow->Project({8, 0.1f, 3}, {12, 0.1f, 7}, Vector3::Down());
    ASSERT_TRUE(corner);
    ExpectNear(corner->Back.Point, {10, 0, 5});
}

TEST_F(StickShadowTest, DrawsOneStripUnderTheLampAndNoneOffTheCloth) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
    lamp->AddComponent<Light>();
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    shadow->Length = 4;
    shadow->GetTransform()->SetPosition({0, 0.1f, 0});
    std::vector<RenderBackend::DrawItem> draws;
    shadow->CollectDraws(*camera, draws);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_NE(draws[0].MeshData, nullptr);
    EXPECT_EQ(draws[0].MeshData->Vertices().size(), 4u);
    shadow->GetTransform()->SetPosition({0, 0.1f, 20});
    draws.clear();
    shadow->CollectDraws(*camera, draws);
    EXPECT_TRUE(draws.empty());
}
