/*
 * Checks how a Material stores named properties, decides on transparency and is shared or copied
 * between renderers, and then how a LineRenderer turns points into a mesh strip. The renderer and
 * line parts create objects, so they first make an engine current. The line is examined through
 * the draw items it collects for a camera, without drawing a frame.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

using namespace Quendra;

TEST(Material, NamedPropertiesAndInstanceCopies) {
    auto shared = Material::Create(ShaderKind::Standard, Color(1, 0.5f, 0.5f, 1));
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_TRUE(shared->HasProperty("_BumpMap"));
    EXPECT_FALSE(shared->HasProperty("_EffectAmount"));
    // Setting an unknown name adds the property; until then the material reports it as absent.
    shared->SetFloat("_EffectAmount", 0.3f);
    EXPECT_TRUE(shared->HasProperty("_EffectAmount"));
    shared->SetColor("_TintColor", Color(0.5f, 1, 1, 0.5f));
    // The main colour and the tint are multiplied per channel: (1 * 0.5, 0.5 * 1, 0.5 * 1, 1 *
    // 0.5).
    EXPECT_EQ(shared->SurfaceColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // An alpha of 0.5 alone does not make the material transparent; the render queue or an
    // additive shader does.
    EXPECT_FALSE(shared->IsTransparent());
    shared->SetRenderQueue(RenderQueue::Transparent);
    EXPECT_TRUE(shared->IsTransparent());
    EXPECT_TRUE(Material::Create(ShaderKind::Additive)->IsTransparent());
    shared->SetTextureOffset("_MainTex", {0.25f, 0});
    EXPECT_EQ(shared->GetTextureTransform("_MainTex").Offset, Vector2(0.25f, 0));
    // Setting the offset must leave the scale at its default of 1.
    EXPECT_EQ(shared->GetTextureTransform("_MainTex").Scale, Vector2(1, 1));

    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    for (GameObject* go : {a, b}) go->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    // An instance material changes one renderer only; the shared one and the other renderer keep theirs.
    a->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor(Color::Red());
    // A second GetMaterial must still show the red, so the change has to stay with this renderer's
    // own instance.
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->GetMaterial()->GetMainColor(), Color::Red());
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->SharedMaterial()->GetMainColor(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->SharedMaterial(), shared);
}

TEST(LineRenderer, StripRunsFromStartToEndWidthAndColour) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->GetTransform()->SetPosition({0, 10, 0});
    // The slight z offset keeps the view direction from being exactly vertical, where it would be
    // parallel to the up vector and the camera's roll undefined.
    cam->GetTransform()->LookAt({0, 0, 0.01f});
    LineRenderer* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetPosition(7, {9, 9, 9}); // out of range: ignored
    line->StartWidth = 0.2f;
    line->EndWidth = 0.0f;
    line->WidthMultiplier = 2.0f;
    line->StartColor = Color::White();
    line->EndColor = Color(1, 1, 1, 0);
    std::vector<RenderBackend::DrawItem> items;
    line->CollectDraws(*cam, items);
    ASSERT_EQ(items.size(), 1u);
    const Mesh& strip = *items[0].MeshData;
    // Each of the three points gives two vertices, one per side. The two segments between them
    // take two triangles each, so 2 * 2 * 3 = 12 indices.
    ASSERT_EQ(strip.Vertices().size(), 6u);
    EXPECT_EQ(strip.Triangles().size(), 12u);
    // The multiplier applies to the start width, 0.2 * 2 = 0.4; at the other end 0 stays 0 and the
    // strip closes to a point.
    EXPECT_NEAR(Vector3::Distance(strip.Vertices()[0], strip.Vertices()[1]), 0.4f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(strip.Vertices()[4], strip.Vertices()[5]), 0.0f, 1e-4f);
    // Vertex 2 belongs to the middle point, half way between alpha 1 and alpha 0.
    EXPECT_FLOAT_EQ(strip.Colors()[2].a, 0.5f);
    // The line was given no material here, yet its item carries a transparent one, which the fade
    // to alpha 0 needs in order to show.
    EXPECT_TRUE(items[0].MaterialData->IsTransparent());
}
