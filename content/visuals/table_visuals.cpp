/*
 * Turns a table layout, a single ball or a cue profile into trees of render objects. Build walks
 * the layout: solid parts become meshes with a material picked by name prefix, then pockets,
 * diamonds, body, legs, floor, balls and lights join them under one root. Pockets and legs are
 * made in two cuts, gathered in two lists that the LOD group takes once both are full. Build does
 * not make a cue, so a caller who wants one calls BuildCue and places it itself.
 */
#include "content/visuals/table_visuals.h"
#include "content/visuals/cue_styles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/visuals/cue_profile.h"
#include "content/visuals/procedural_textures.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_renderer.h"

namespace Quendra {
namespace {

// Without a texture the material shows its plain colour. Cloth and wood textures are generated in
// white, so the tint comes from the colour given here; balls do the reverse, with a white tint and
// the colour in the texture.
MaterialPtr Lit(Color colour, TexturePtr texture, float gloss) {
    auto m = Material::Create(ShaderKind::Standard, colour);
    if (texture) m->SetMainTexture(std::move(texture));
    m->SetFloat("_Glossiness", gloss);
    return m;
}

// Position and rotation are set as local values after the parenting, so callers give them in the
// parent's space.
GameObject* MeshObject(const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material, Vector3 position,
                       Quaternion rotation = {}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent, false);
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(rotation);
    go->AddComponent<MeshFilter>()->SharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// The visible mesh of a solid table part, or null for shapes not drawn (planes, triggers).
MeshPtr PartMesh(const TablePart& part) {
    const ColliderShape& s = part.Shape;
    if (s.IsTrigger) return nullptr;
    switch (s.Type) {
    case ColliderShape::Kind::Box: return MeshBuilder::Box(s.Size);
    case ColliderShape::Kind::Cylinder: return MeshBuilder::Cylinder(s.Radius, s.Radius, s.Height, 20);
    case ColliderShape::Kind::Sphere: return MeshBuilder::Sphere(s.Radius, 16, 8);
    default: return nullptr;
    }
}

// Searching backwards from position 0 can only match at the very start, so a prefix found later in
// the name does not count.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace

GameObject* TableVisuals::BuildBall(const TableBall& ball, float radius, bool numbered) {
    // One unit sphere, made on the first call, serves all balls; the object's scale gives each its
    // radius.
    static const MeshPtr sphere = MeshBuilder::Sphere(1.0f, 40, 20);
    GameObject* go = GameObject::Create(ball.Name);
    go->GetTransform()->SetLocalScale(Vector3::One() * radius);
    // Racked with the number up and the stripe's band over the top, so both read from the top view as well
    // as from the low aim cameras (a band around the vertical would show a white cap from above).
    go->GetTransform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    go->AddComponent<MeshFilter>()->SharedMesh = sphere;
    // A copy, so the number can be dropped for the texture while the colours and stripe of the
    // ball stay as they are.
    TableBall look = ball;
    if (!numbered) look.Number = 0;
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color::White(), ProceduralTextures::Ball(look), 0.85f));
    BlobShadow* shadow = go->AddComponent<BlobShadow>();
    shadow->Radius = radius;
    shadow->GroundHeight = 0.0f;
    return go;
}

GameObject* TableVisuals::BuildCue(float length, std::string_view model) {
    return BuildCue(length, CueProfile::Of(CueStyles::For(model)));
}

GameObject* TableVisuals::BuildCue(float length, const CueProfile& profile) {
    GameObject* root = GameObject::Create("Cue");
    // Sections with grain share this one white texture and differ by their material's colour.
    const TexturePtr wood = ProceduralTextures::Wood(Color::White(), 128);
    for (const CueSection& s : profile.Sections) {
        // From, To and the radii are shares of the cue's length, so a profile fits any length. On
        // a cue 10 long, a section from 0.2 to 0.6 is 4 long and centred at z = -(2 + 2) = -4,
        // because a cylinder is placed by its middle.
        const float len = (s.To - s.From) * length;
        // Cylinders run along y; turn them onto -z so the cue points along +z from its tip.
        MeshObject(s.Name, root->GetTransform(),
                   MeshBuilder::Cylinder(s.BackRadius * length, s.FrontRadius * length, len, 24, true),
                   Lit(s.Colour, s.Grain ? wood : nullptr, s.Gloss), {0, 0, -(s.From * length + len / 2)},
                   Quaternion::Euler(90, 0, 0));
    }
    return root;
}

GameObject* TableVisuals::BuildLights(const TableLayout& t) {
    GameObject* root = GameObject::Create("Lights");
    GameObject* sun = GameObject::Create("KeyLight");
    sun->GetTransform()->SetParent(root->GetTransform(), false);
    sun->GetTransform()->SetRotation(Quaternion::Euler(62, 25, 0));
    Light* key = sun->AddComponent<Light>();
    key->Intensity = 0.75f;
    key->LightColor = Color::FromBytes(255, 244, 226);
    for (int i = 0; i < 2; ++i) {
        GameObject* lamp = GameObject::Create("Lamp" + std::to_string(i + 1));
        lamp->GetTransform()->SetParent(root->GetTransform(), false);
        // The lamps hang a quarter of the length either side of the centre: on a table 20 long at
        // x = -5 and x = 5, both 9 up.
        lamp->GetTransform()->SetLocalPosition({(i == 0 ? -0.25f : 0.25f) * t.Length, 9.0f, 0});
        Light* l = lamp->AddComponent<Light>();
        l->Type = LightType::Point;
        l->Range = 22.0f;
        l->Intensity = 0.45f;
        l->LightColor = Color::FromBytes(255, 236, 200);
    }
    return root;
}

GameObject* TableVisuals::Build(const TableLayout& t) {
    GameObject* root = GameObject::Create(t.Name.empty() ? "Table" : t.Name);
    Transform* tr = root->GetTransform();
    const MaterialPtr cloth = Lit(t.ClothColour, ProceduralTextures::Cloth(Color::White()), 0.05f);
    cloth->SetTextureScale("_MainTex", {4, 2});
    // A material of its own, so the 4 by 2 repeat set on the bed's cloth does not reach the
    // cushions and jaws.
    const MaterialPtr cushion = Lit(t.CushionColour, ProceduralTextures::Cloth(Color::White()), 0.05f);
    const MaterialPtr rail = Lit(t.RailColour, ProceduralTextures::Wood(Color::White()), 0.55f);
    const MaterialPtr dark = Lit(Color::FromBytes(12, 12, 12), nullptr, 0.1f);
    // Keys are the beginnings of part names, so numbered or suffixed parts share one material.
    // None of them begins another. If such a pair were added, the longer would win, since the map
    // is sorted and the loop below keeps the last match.
    std::map<std::string, MaterialPtr> byPrefix = {
        {"Bed", cloth}, {"Cushion", cushion}, {"Jaw", cushion}, {"Rail", rail}, {"PocketBack", rail}};
    for (const TablePart& part : t.Parts) {
        // The room floor is drawn as the floor below; the ball run under the bed stays hidden in the body.
        static const char* const kHidden[] = {"RoomFloor", "PocketFloor", "PocketTray", "TrayWall"};
        // This test comes before the mesh is built, as these parts may well have a drawable shape.
        if (std::any_of(std::begin(kHidden), std::end(kHidden),
                        [&](const char* h) { return StartsWith(part.Name, h); }))
            continue;
        MeshPtr mesh = PartMesh(part);
        if (!mesh) continue;
        MaterialPtr material;
        for (const auto& [prefix, m] : byPrefix)
            if (StartsWith(part.Name, prefix.c_str())) material = m;
        // A part that matches no prefix gets a material of its own in the layout's colour for it.
        if (!material) material = Lit(part.Colour, nullptr, 0.3f);
        MeshObject(part.Name, tr, mesh, material, part.Position + part.Shape.Center,
                   part.Rotation * part.Shape.Rotation);
    }
    // The round parts come in a fine and a coarse cut: the detail levels of the table model.
    LodGroup::Level fine, coarse;
    // Makes the same piece twice at the same place and files each renderer under its level. The
    // coarse one has a third of the segments but at least 6: 28 becomes 9, and 16 becomes 6 rather
    // than 5. The mesh function is called before this returns, so callers may capture loop
    // variables by reference.
    auto detailed = [&](const std::string& name, const std::function<MeshPtr(int)>& mesh, int segments,
                        const MaterialPtr& material, Vector3 at) {
        fine.Renderers.emplace_back(MeshObject(name, tr, mesh(segments), material, at)->GetComponent<MeshRenderer>());
        coarse.Renderers.emplace_back(
            MeshObject(name + "Low", tr, mesh(std::max(6, segments / 3)), material, at)->GetComponent<MeshRenderer>());
    };
    // Pockets: a dark hole on the cloth with a leather liner round it.
    const MaterialPtr liner = Lit(Color::FromBytes(40, 32, 26), nullptr, 0.35f);
    for (size_t i = 0; i < t.Pockets.size(); ++i) {
        const TablePocket& p = t.Pockets[i];
        // The small lift keeps the disc out of the cloth's own plane, where the two surfaces would
        // flicker through each other.
        detailed(
            "PocketHole" + std::to_string(i + 1), [&](int n) { return MeshBuilder::Disc(p.HoleRadius, n); }, 28, dark,
            p.Position + Vector3{0, 0.004f, 0});
        // The liner is a flat ring from the hole's edge to 1.25 times its radius, so a hole of 0.4
        // gets a ring out to 0.5. It lies 0.003 above the diamonds' height, so it covers the rail
        // tops it overlaps.
        detailed(
            "PocketLiner" + std::to_string(i + 1),
            [&](int n) { return MeshBuilder::Annulus(p.HoleRadius, p.HoleRadius * 1.25f, n); }, 28, liner,
            p.Position + Vector3{0, t.CushionHeight + 0.006f, 0});
    }
    // Diamonds: inlays on the rail tops at eighths of the length and quarters of the width.
    const MaterialPtr pearl = Lit(Color::FromBytes(235, 232, 220), nullptr, 0.9f);
    const float railTop = t.CushionHeight + 0.003f;
    // Distance from the edge of the playing area to the middle of the rail: over the cushion, then
    // half the rail.
    const float across = t.CushionDepth + t.RailWidth * 0.5f;
    // A disc of four segments is a square on its corner, which gives the diamond shape.
    const MeshPtr diamond = MeshBuilder::Disc(t.RailWidth * 0.07f, 4);
    int n = 0;
    for (int side = -1; side <= 1; side += 2) {
        // The middle mark, k = 4, is left out, where a pool table has its side pocket. With a
        // length of 16 the marks fall at x = -6, -4, -2, 2, 4 and 6. With three on each short rail
        // this makes 18 in all.
        for (int k = 1; k < 8; ++k)
            if (k != 4)
                MeshObject("Diamond" + std::to_string(++n), tr, diamond, pearl,
                           {-t.Length / 2 + k * t.Length / 8, railTop, side * (t.Width / 2 + across)});
        for (int k = 1; k < 4; ++k)
            MeshObject("Diamond" + std::to_string(++n), tr, diamond, pearl,
                       {side * (t.Length / 2 + across), railTop, -t.Width / 2 + k * t.Width / 4});
    }
    // Body, legs and floor below the bed.
    const float outerL = t.Length + 2 * (t.CushionDepth + t.RailWidth),
                outerW = t.Width + 2 * (t.CushionDepth + t.RailWidth);
    // The box is 1.6 high around y = -1.1, so it spans -0.3 to -1.9; the legs rely on that lower
    // face.
    MeshObject("Body", tr, MeshBuilder::Box({outerL * 0.97f, 1.6f, outerW * 0.95f}), rail, {0, -1.1f, 0});
    const float floorY = -7.6f;
    // Each leg fills the gap from the body's underside at -1.9 to the floor at -7.6: 5.7 high,
    // centred at -4.75. Changing the body's height or position means changing the -1.9 in both
    // places.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            detailed("Leg", [&](int n) { return MeshBuilder::Cylinder(0.55f, 0.45f, -1.9f - floorY, n); }, 16, rail,
                     {sx * outerL * 0.4f, (floorY - 1.9f) / 2, sz * outerW * 0.36f});
    auto* lod = root->AddComponent<LodGroup>();
    // The lists are copied here, so a piece passed to detailed after this line would be drawn but
    // belong to no level.
    lod->Levels = {fine, coarse};
    lod->ForceLOD(-1);
    MeshObject("Floor", tr, MeshBuilder::Plane(120, 120, {12, 12}),
               Lit(Color::FromBytes(70, 38, 34), ProceduralTextures::Cloth(Color::White(), 128), 0.0f), {0, floorY, 0});
    // Pool balls carry numbers; snooker and carom balls are plain.
    const bool numbered = t.Game == QuendraService::GameType::EightBall || t.Game == QuendraService::GameType::NineBall;
    for (const TableBall& b : t.Balls) {
        // BuildBall returns a ball with no parent or position; it is placed after parenting, so
        // the layout's positions count from the table's root.
        GameObject* ball = BuildBall(b, t.BallRadius, numbered);
        ball->GetTransform()->SetParent(tr, false);
        ball->GetTransform()->SetLocalPosition(b.Position);
    }
    BuildLights(t)->GetTransform()->SetParent(tr, false);
    return root;
}

} // namespace Quendra
