/*
 * Projects points to the screen and back through a Camera, and renders whole frames on a headless
 * backend that counts what it was given. The fixture makes an engine current, fixes the screen at
 * 1280x720 and puts one camera at (1, 2, -10), so expected pixels and depths can be worked out by
 * hand. The mesh builder test at the end needs neither engine nor camera and checks geometry
 * alone.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/render_system.h"

using namespace Quendra;

namespace {
// The tolerance applies per component and in the unit of the values compared: world units for
// points, pixels for screen x and y.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderScene::SetScreenSize(1280, 720);
        cam = GameObject::Create("Cam")->AddComponent<Camera>();
        cam->GetTransform()->SetPosition({1, 2, -10});
    }
    Engine engine;
    // Declared after engine because it is built from it; members are destroyed in reverse, so the
    // scope ends while the engine still exists. Both are in place before SetUp creates the
    // camera's object.
    EngineScope engineCurrent{engine};
    Camera* cam = nullptr;
};
} // namespace

TEST_F(CameraTest, WorldScreenAndRaysAgreeForBothProjections) {
    for (bool ortho : {false, true}) {
        cam->Orthographic = ortho;
        cam->GetTransform()->SetRotation(Quaternion::Euler(20, 30, 0));
        const Vector3 world{0.5f, 0.2f, 3.0f};
        const Vector3 screen = cam->WorldToScreenPoint(world);
        // Round trip through the screen at the reported depth.
        ExpectNear(cam->ScreenToWorldPoint(screen), world);
        // The picking ray through that pixel passes through the point.
        const Ray ray = cam->ScreenPointToRay(screen);
        // The projection onto the ray is a distance only for a direction of unit length.
        // GetPoint(t) is then the point of the ray nearest to world, and equals it only if the ray
        // really passes through.
        const float t = Vector3::Dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(t), world);
    }
    cam->Orthographic = false;
    cam->GetTransform()->SetRotation(Quaternion::Identity());
    // Straight ahead lands mid-screen, depth is the distance along the view; a point to the right is right.
    const Vector3 ahead = cam->WorldToScreenPoint({1, 2, 0});
    ExpectNear(ahead, {640, 360, 10});
    EXPECT_GT(cam->WorldToScreenPoint({2, 2, 0}).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint({1, 3, 0}).y, 360); // y up from the bottom
}

TEST_F(CameraTest, ViewportRectFieldOfViewAndCustomProjection) {
    cam->ViewportRect = {0.5f, 0, 0.5f, 1};
    // The viewport rectangle is in fractions of the screen: half of 1280 is 640, the full height
    // stays 720.
    EXPECT_EQ(cam->PixelWidth(), 640);
    EXPECT_EQ(cam->PixelHeight(), 720);
    // The view now covers x from 640 to 1280, so a point straight ahead lands at 960: screen
    // points count from the corner of the screen, not of the viewport.
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {960, 360, 10});
    cam->ViewportRect = {0, 0, 1, 1};
    // Vertical field of view: a point at the top edge of a 90-degree view sits at the top of the screen.
    cam->FieldOfView = 90;
    // Half of 90 degrees is 45, so at distance 10 the view reaches 10 * tan(45) = 10 above the
    // camera's y of 2, which is y = 12.
    EXPECT_NEAR(cam->WorldToScreenPoint({1, 12, 0}).y, 720, 0.5f);
    cam->SetProjectionMatrix(Matrix4x4::Ortho(-10, 10, -5, 5, 0.3f, 100));
    // This projection reaches 10 to the right of the camera's x of 1, so x = 11 falls on the right
    // edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({11, 2, 0}).x, 1280, 0.5f);
    cam->ResetProjectionMatrix();
    // After the reset the projection follows the field of view of 90 again, so the earlier point
    // is back at the top edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({1, 12, 0}).y, 720, 0.5f);
}

TEST_F(CameraTest, FramesCullByLayerMaskAndViewAndSkipDisabledCameras) {
    RenderSystem rs(std::make_unique<HeadlessBackend>());
    // The render system takes ownership of the backend, so this reference is valid only as long as
    // rs.
    auto& backend = static_cast<HeadlessBackend&>(rs.Backend());
    auto add = [](const char* name, Vector3 at, int layer) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<MeshFilter>()->SharedMesh = MeshBuilder::Box({1, 1, 1});
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create());
        return go;
    };
    add("InView", {1, 2, 0}, 0);
    add("Behind", {1, 2, -30}, 0);
    GameObject* other = add("OtherLayer", {1, 2, 5}, 8);
    rs.RenderFrame(1280, 720);
    // The camera stands at z = -10 and looks towards +z: the objects at z = 0 and z = 5 are drawn,
    // the one at z = -30 is behind it.
    EXPECT_EQ(backend.LastItemCount(), 2u);
    // Clears bit 8 only, so layer 8 drops out and layer 0 stays.
    cam->CullingMask = ~(1u << 8);
    rs.RenderFrame(1280, 720);
    EXPECT_EQ(backend.LastItemCount(), 1u);
    other->GetComponent<MeshRenderer>()->SetEnabled(false);
    // With the full mask back, the disabled renderer is the only reason left for the count to stay
    // at 1.
    cam->CullingMask = 0xFFFFFFFFu;
    rs.RenderFrame(1280, 720);
    EXPECT_EQ(backend.LastItemCount(), 1u);
    cam->SetEnabled(false);
    // The view count runs on across frames, so it is compared with its value before the frame
    // rather than with zero.
    const int views = backend.Views();
    rs.RenderFrame(1280, 720);
    EXPECT_EQ(backend.Views(), views);
    EXPECT_FALSE(rs.CaptureScreenshot()); // nothing to read on a headless backend
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(MeshBuilder, PrimitivesFaceOutwardAndCombineKeepsSubMeshes) {
    const MeshPtr meshes[] = {MeshBuilder::Sphere(1), MeshBuilder::Box({1, 2, 3}), MeshBuilder::Cylinder(1, 0.5f, 2),
                              MeshBuilder::Extrude({{0, 0}, {1, 0}, {0.8f, 1}, {0, 1}}, 2)};
    for (const MeshPtr& m : meshes) {
        const auto& v = m->Vertices();
        const auto& tris = m->Triangles();
        ASSERT_FALSE(tris.empty()) << m->Name;
        const Vector3 centre = m->GetBounds().center;
        int inward = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
            // The winding order gives the face normal. If it points against the line from the
            // mesh's centre to the middle of the triangle, the face looks inward. This test suits
            // convex shapes like these four; a hollow or notched shape can have correct faces that
            // fail it.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            inward += Vector3::Dot(face, (a + b + c) / 3 - centre) < 0;
        }
        EXPECT_EQ(inward, 0) << m->Name;
    }
    auto combined = Mesh::Create();
    const CombineInstance parts[] = {{meshes[1], Matrix4x4::TRS({5, 0, 0}, {}, {1, 1, 1})},
                                     {meshes[2], Matrix4x4::Identity()}};
    // Passing false keeps each part as a submesh of its own, hence two submeshes, with the
    // vertices of both parts side by side.
    combined->CombineMeshes(parts, false);
    EXPECT_EQ(combined->SubMeshCount(), 2);
    EXPECT_EQ(combined->Vertices().size(), meshes[1]->Vertices().size() + meshes[2]->Vertices().size());
    // The box is 1 wide, so its right side lies 0.5 from its centre, and the move by 5 brings it
    // to 5.5.
    EXPECT_NEAR(combined->GetBounds().Max().x, 5.5f, 1e-4f);
    // Out-of-range indices are dropped with their whole triangle.
    combined->SetTriangles({0, 1, 2, 0, 1, 999999}, 0);
    EXPECT_EQ(combined->Triangles(0).size(), 3u);
}
