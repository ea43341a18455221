/*
 * Furnishes a room from its dimensions and accent colour, with parts made of simple meshes. The
 * lamp, the screens and the neon sign hang under the room's root and stay separate objects,
 * because the components added with them hold or animate individual renderers. The furniture goes
 * under a node of its own and, once complete, is merged into one mesh per material. Heights are
 * worked out from the room's floor, and places along the walls from its length and width, with the
 * table at the origin.
 */
#include "content/match/room_decor.h"

#include <cmath>
#include <map>
#include <vector>
#include <string>

#include "content/tables/table_layouts.h"
#include "content/visuals/procedural_textures.h"
#include "content/visuals/table_visuals.h"
#include "match/v2_transparent_decoration.h"
#include "match/zuhmel_tv.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/matrix4x4.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "table/material_property_animator.h"
#include "table/table_tags.h"

namespace Quendra {

namespace {

// The parent is set without keeping the world pose, so position and rotation are local to the
// parent and a group such as the bar can be moved by its node alone.
GameObject* Node(GameObject* parent, const std::string& name, Vector3 at,
                 Quaternion rotation = Quaternion::Identity()) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    go->GetTransform()->SetLocalRotation(rotation);
    return go;
}

// Mesh and material are shared pointers: passing the same one to several parts makes them share
// it, which is what lets MergeStatic group the furniture.
MeshRenderer* Part(GameObject* parent, const std::string& name, Vector3 at, MeshPtr mesh, MaterialPtr material,
                   Quaternion rotation = Quaternion::Identity()) {
    GameObject* go = Node(parent, name, at, rotation);
    go->AddComponent<MeshFilter>()->SharedMesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

// Each call creates a new material, even for equal colours. Parts meant to be merged together must
// be given the same returned pointer.
MaterialPtr Lit(Color c, float gloss = 0.3f, TexturePtr texture = nullptr) {
    MaterialPtr m = Material::Create(ShaderKind::Standard, c);
    m->SetFloat("_Glossiness", gloss);
    if (texture) m->SetMainTexture(std::move(texture));
    return m;
}

// Double-sided, so a thin disc or plane is not lost when it is seen from behind.
MaterialPtr Flat(ShaderKind shader, Color c) {
    MaterialPtr m = Material::Create(shader, c);
    m->DoubleSided = true;
    return m;
}

// A wall-facing quad: the plane stood up to face the room from a wall whose inward normal is `facing`.
Quaternion Facing(Vector3 facing) { return Quaternion::FromToRotation(Vector3::Up(), facing); }

// Two green shades on a brass bar over the table, hung from the ceiling; it fades while the player aims
// from above it.
void AddTableLamp(GameObject* root, const RoomDecor::Room& room) {
    // The lamp takes its proportions from the eight-ball table's length, whatever the room's size.
    const TableLayout pool = TableLayouts::EightBall();
    constexpr float kShadeBottom = 11.0f;
    GameObject* lamp = Node(root, "TableLamp", {0, kShadeBottom, 0});
    // One material serves the bar, shades and rods, and it is also the one the fade component gets
    // as its default below.
    const MaterialPtr shade = Lit(Color::FromBytes(24, 92, 52), 0.7f);
    Part(lamp, "LampBar", {0, 2.2f, 0}, MeshBuilder::Box({pool.Length * 0.62f, 0.25f, 0.35f}), shade);
    for (int side = -1; side <= 1; side += 2) {
        const float x = side * 0.25f * pool.Length;
        Part(lamp, "LampShade", {x, 0.75f, 0}, MeshBuilder::Cylinder(2.1f, 0.5f, 1.5f, 28), shade);
        Part(lamp, "LampBulb", {x, 0.05f, 0}, MeshBuilder::Disc(1.7f, 28),
             Flat(ShaderKind::Unlit, Color{1.0f, 0.96f, 0.82f, 1}), Facing(Vector3::Down()));
        Part(lamp, "LampRod", {x, 1.8f, 0}, MeshBuilder::Cylinder(0.08f, 0.08f, 0.8f, 8), shade);
    }
    for (int side = -1; side <= 1; side += 2) {
        // The chain fills the gap from the bar to the ceiling. With a floor at -8 and a height of
        // 30 the ceiling is at 22, so the chain is 22 - 11 - 2.3 = 8.7 long and centred 6.65 above
        // the lamp's origin. A ceiling at 13.3 or lower would leave no length for it.
        const float chain = room.Floor + room.Height - kShadeBottom - 2.3f;
        Part(lamp, "LampChain", {side * pool.Length * 0.28f, 2.3f + chain / 2, 0},
             MeshBuilder::Cylinder(0.05f, 0.05f, chain, 6), Lit(Color::FromBytes(180, 150, 80), 0.8f));
    }
    // Runs after the last lamp part is added, since parts added later would keep their default
    // layer. Passing true takes in inactive children too.
    for (Renderer* r : lamp->GetComponentsInChildren<Renderer>(true))
        r->GetGameObject()->SetLayer(TableTags::RoomDecorationLayer);
    auto* fade = root->AddComponent<V2TransparentDecoration>();
    fade->TableLampLod0 = Ref<GameObject>(lamp);
    fade->DefaultTableLampMat = shade;
    MaterialPtr clear = Material::Create(ShaderKind::Transparent, Color::FromBytes(24, 92, 52));
    clear->SetRenderQueue(RenderQueue::Transparent);
    fade->TransparentTableLampMat = clear;
    fade->OpaqueColor = Color::FromBytes(24, 92, 52);
    // The same green with alpha 0, so a blend between the two colours changes the opacity and not
    // the hue.
    fade->TransColor = Color{fade->OpaqueColor.r, fade->OpaqueColor.g, fade->OpaqueColor.b, 0.0f};
    // Cameras may rise to just under the shades before the lamp fades.
    fade->LampBottomDifTopCam = 0.5f;
    fade->LampBottomDifFocusCam = 0.5f;
}

// Three screens on the long wall and the side wall; each shows its picture once the content host sends it.
void AddScreens(GameObject* root, const RoomDecor::Room& room) {
    // The component's three lists run in parallel: entry i of the renderers, the names and the
    // pictures belongs to the same screen, so each pass of the loop must add to all three.
    auto* tv = root->AddComponent<ZuhmelTv>();
    const float y = room.Floor + 17.0f;
    struct Screen {
        Vector3 at, facing;
        const char* picture;
    };
    // The sets stand 0.7 in from the room's edge. Walls one unit thick and centred on that edge
    // reach 0.5 in, which leaves the frame's front 0.2 proud of the wall.
    const Screen screens[] = {
        {{-room.Length * 0.22f, y, room.Width / 2 - 0.7f}, Vector3::Back(), "Match"},
        {{room.Length * 0.22f, y, room.Width / 2 - 0.7f}, Vector3::Back(), "League"},
        {{room.Length / 2 - 0.7f, y, 0}, Vector3::Left(), "Sunset"},
    };
    const MaterialPtr frame = Lit(Color::FromBytes(14, 14, 16), 0.8f);
    int n = 0;
    for (const Screen& s : screens) {
        // The rotation turns the set's local z towards the room, so a larger z in the parts below
        // means nearer to the viewer.
        GameObject* set = Node(root, "Tv" + std::to_string(++n), s.at, Quaternion::LookRotation(s.facing));
        Part(set, "TvFrame", {0, 0, -0.2f}, MeshBuilder::Box({9.4f, 5.5f, 0.4f}), frame);
        // The frame's front face lies at z 0 and the picture at 0.02, a gap that keeps the two
        // surfaces from flickering through each other. The rotation stands the flat plane upright,
        // facing the room.
        MeshRenderer* screen = Part(set, "TvScreen", {0, 0, 0.02f}, MeshBuilder::Plane(8.8f, 4.95f),
                                    Flat(ShaderKind::Unlit, Color::White()), Quaternion::Euler(-90, 180, 0));
        // The screen starts hidden, even when the room brought a picture for it.
        screen->GetGameObject()->SetActive(false);
        tv->TvTextures.emplace_back(screen);
        tv->TvImagesName.emplace_back(s.picture);
        const auto brought = room.ScreenPictures.find(s.picture);
        // A null entry is stored for a missing picture, because skipping it would shift the later
        // pictures onto the wrong screens.
        tv->TvPictures.push_back(brought != room.ScreenPictures.end() ? brought->second : nullptr);
    }
}

// A pulsing neon cue sign over the bar and a news ticker running under it.
void AddNeonSign(GameObject* root, const RoomDecor::Room& room) {
    const Vector3 wall{-room.Length / 2 + 0.6f, room.Floor + 19.0f, 0};
    GameObject* sign = Node(root, "NeonSign", wall, Quaternion::LookRotation(Vector3::Right()));
    MaterialPtr neon = Flat(ShaderKind::Additive, room.Accent);
    // The first tube is 12 long and tilted by 8 degrees, the second 9 long, level and 1.6 higher.
    for (int i = 0; i < 2; ++i) {
        MeshRenderer* tube = Part(sign, "NeonTube", {0, i * 1.6f, 0}, MeshBuilder::Box({12.0f - i * 3.0f, 0.35f, 0.2f}),
                                  neon, Quaternion::Euler(0, 0, i ? 0.0f : 8.0f));
        auto* pulse = tube->GetGameObject()->AddComponent<MaterialPropertyAnimator>();
        MaterialPropertyAnimatorMeta meta;
        meta.property = "_TintColor";
        meta.Type = MaterialPropertyType::ColorAlpha;
        // Alpha dips from 1 to 0.45 and returns to 1, so the curve's end meets its start. The
        // first tube takes 2.2 seconds and the second 3.0, which keeps them from pulsing in step.
        meta.Curve =
            AnimationCurve({{0.0f, 1.0f, 0, 0}, {1.1f + i * 0.4f, 0.45f, 0, 0}, {2.2f + i * 0.8f, 1.0f, 0, 0}});
        pulse->PropertyAnimatorMetas.push_back(meta);
    }
    // The ticker: a strip of light blocks, like words, scrolling sideways.
    const int w = 256, h = 16;
    TexturePtr words = Texture::Create(w, h, Color32{20, 24, 40, 255});
    for (int x = 0, word = 0; x < w; ++word) {
        // Word lengths vary between 6 and 18 texels without a random source, so the strip is the
        // same on each build. Word 0 covers texels 0 to 5, and after a gap of 4 word 1 covers 10
        // to 22.
        const int len = 6 + (word * 7) % 13;
        // The second bound cuts the last word at the texture's edge.
        for (int i = x; i < x + len && i < w; ++i)
            for (int yy = 5; yy < 11; ++yy) words->SetPixel(i, yy, Color32{235, 210, 120, 255});
        x += len + 4;
    }
    MaterialPtr ticker = Flat(ShaderKind::Unlit, Color::White());
    ticker->SetMainTexture(words);
    MeshRenderer* strip =
        Part(sign, "Ticker", {0, -1.6f, 0}, MeshBuilder::Plane(12.0f, 0.9f), ticker, Quaternion::Euler(-90, 180, 0));
    auto* scroll = strip->GetGameObject()->AddComponent<TextureAnimator>();
    scroll->TextureAnimatorMetas.push_back({0, 0.08f, 0});
}

// What is built here loses its own object in MergeStatic, so a part that must move, be switched or
// be referenced later does not belong in this function.
void AddFurniture(GameObject* root, const RoomDecor::Room& room) {
    const float floor = room.Floor;
    // The texture is made in white and the material carries the brown, so the tint is set in one
    // place.
    const MaterialPtr wood = Lit(Color::FromBytes(92, 56, 32), 0.5f, ProceduralTextures::Wood(Color::White(), 128));
    const MaterialPtr leather = Lit(Color::FromBytes(110, 40, 30), 0.45f);
    const MaterialPtr metal = Lit(Color::FromBytes(170, 170, 175), 0.9f);
    // Skirting along every wall.
    const MaterialPtr skirting = Lit(Color::FromBytes(40, 28, 20), 0.4f);
    // Centred 0.6 in from the edge and 0.3 thick, the board reaches 0.75 in, a quarter of a unit
    // beyond a wall face at 0.5.
    Part(root, "SkirtingNorth", {0, floor + 0.5f, room.Width / 2 - 0.6f}, MeshBuilder::Box({room.Length, 1.0f, 0.3f}),
         skirting);
    Part(root, "SkirtingSouth", {0, floor + 0.5f, -room.Width / 2 + 0.6f}, MeshBuilder::Box({room.Length, 1.0f, 0.3f}),
         skirting);
    Part(root, "SkirtingEast", {room.Length / 2 - 0.6f, floor + 0.5f, 0}, MeshBuilder::Box({0.3f, 1.0f, room.Width}),
         skirting);
    Part(root, "SkirtingWest", {-room.Length / 2 + 0.6f, floor + 0.5f, 0}, MeshBuilder::Box({0.3f, 1.0f, room.Width}),
         skirting);
    // A rug under the table.
    Part(root, "Rug", {0, floor + 0.02f, 0}, MeshBuilder::Plane(44, 30, {6, 4}),
         Lit(Color::FromBytes(38, 52, 96), 0.0f, ProceduralTextures::Cloth(Color::White(), 128)));
    // Two units larger than the rug each way, it shows as a rim one unit wide. It lies 0.01 lower
    // so that the two planes do not fight for the same depth.
    Part(root, "RugBorder", {0, floor + 0.01f, 0}, MeshBuilder::Plane(46, 32),
         Lit(Color::FromBytes(190, 150, 70), 0.1f));
    // A sofa against the south wall.
    GameObject* sofa = Node(root, "Sofa", {-room.Length * 0.2f, floor, -room.Width / 2 + 4.5f});
    Part(sofa, "Seat", {0, 2.0f, 0}, MeshBuilder::Box({16, 2.0f, 6}), leather);
    Part(sofa, "Back", {0, 4.5f, -2.4f}, MeshBuilder::Box({16, 5.0f, 1.4f}), leather);
    for (int side = -1; side <= 1; side += 2)
        Part(sofa, "Arm", {side * 7.6f, 3.2f, 0}, MeshBuilder::Box({1.4f, 3.0f, 6}), leather);
    // The bar along the west wall, with stools.
    GameObject* bar = Node(root, "Bar", {-room.Length / 2 + 5.0f, floor, 0});
    Part(bar, "Counter", {0, 5.2f, 0}, MeshBuilder::Box({4.0f, 10.4f, 24}), wood);
    // The top spans 10.4 to 10.8 above the floor, resting on the 10.4-high counter. The bottles,
    // 2.2 high and centred at 11.9, stand exactly on it.
    Part(bar, "CounterTop", {0, 10.6f, 0}, MeshBuilder::Box({5.0f, 0.4f, 25}), Lit(Color::FromBytes(30, 30, 34), 0.9f));
    for (int i = -1; i <= 1; ++i) {
        GameObject* stool = Node(bar, "Stool", {4.5f, 0, i * 7.0f});
        Part(stool, "Leg", {0, 3.5f, 0}, MeshBuilder::Cylinder(0.25f, 0.25f, 7.0f, 10), metal);
        Part(stool, "Seat", {0, 7.2f, 0}, MeshBuilder::Cylinder(1.4f, 1.4f, 0.5f, 20), leather);
    }
    // Bottles on the bar.
    const Color bottles[] = {Color::FromBytes(40, 110, 50), Color::FromBytes(120, 60, 20),
                             Color::FromBytes(190, 190, 200), Color::FromBytes(90, 20, 30)};
    // Four materials are made once and reused by the eight bottles, so the bottles merge into four
    // meshes and not eight.
    MaterialPtr glass[4];
    for (int i = 0; i < 4; ++i) glass[i] = Lit(bottles[i], 0.95f);
    const MeshPtr bottle = MeshBuilder::Cylinder(0.35f, 0.3f, 2.2f, 12);
    for (int i = 0; i < 8; ++i) Part(bar, "Bottle", {-0.8f, 11.9f, -9.0f + i * 2.5f}, bottle, glass[i % 4]);
    // A shelf of books by the east wall.
    GameObject* shelf = Node(root, "Bookshelf", {room.Length / 2 - 2.0f, floor, -room.Width * 0.3f});
    Part(shelf, "Case", {0, 9.0f, 0}, MeshBuilder::Box({2.5f, 18.0f, 10}), wood);
    const Color covers[] = {Color::FromBytes(140, 30, 30), Color::FromBytes(30, 60, 120),
                            Color::FromBytes(200, 170, 80), Color::FromBytes(40, 90, 50),
                            Color::FromBytes(90, 60, 110)};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 9; ++k) {
            // Heights cycle through 2.4, 2.9 and 3.4. Half the height is added to the row's base
            // so that books of different heights stand on one line; with rows 4.3 apart the
            // tallest still leaves 0.9 free above it.
            const float height = 2.4f + 0.5f * ((row * 9 + k) % 3);
            Part(shelf, "Book", {-1.4f, 1.5f + row * 4.3f + height / 2, -4.2f + k * 1.05f},
                 MeshBuilder::Box({0.6f, height, 0.9f}), Lit(covers[(row * 3 + k) % 5], 0.2f));
        }
    // A cue rack on the south wall with four cues standing in it.
    GameObject* rack = Node(root, "CueRack", {room.Length * 0.22f, floor, -room.Width / 2 + 1.2f});
    Part(rack, "RackBoard", {0, 10.0f, 0}, MeshBuilder::Box({7.0f, 1.0f, 0.6f}), wood);
    Part(rack, "RackFoot", {0, 0.4f, 0}, MeshBuilder::Box({7.0f, 0.8f, 1.2f}), wood);
    for (int i = 0; i < 4; ++i) {
        GameObject* cue = TableVisuals::BuildCue(14.7f);
        cue->GetTransform()->SetParent(rack->GetTransform(), false);
        // The cue's length of 14.7 taken from 15.5 gives 0.8, the height of the rack foot's upper
        // face. Changing the length means changing this height as well.
        cue->GetTransform()->SetLocalPosition({-2.4f + i * 1.6f, 15.5f, 0.2f});
        cue->GetTransform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    }
    // A plant in the corner.
    GameObject* plant = Node(root, "Plant", {room.Length / 2 - 4.0f, floor, -room.Width / 2 + 4.0f});
    Part(plant, "Pot", {0, 1.5f, 0}, MeshBuilder::Cylinder(1.6f, 1.2f, 3.0f, 18),
         Lit(Color::FromBytes(150, 80, 50), 0.3f));
    // Each ball of leaves is smaller and higher than the last and turned by 1.7 radians, so the
    // crown winds upwards: radius 1.8 at height 4.5 down to 1.05 at 7.8.
    for (int i = 0; i < 4; ++i)
        Part(plant, "Leaves", {std::cos(i * 1.7f) * 0.8f, 4.5f + i * 1.1f, std::sin(i * 1.7f) * 0.8f},
             MeshBuilder::Sphere(1.8f - i * 0.25f, 12, 8), Lit(Color::FromBytes(40, 110 + i * 10, 45), 0.2f));
    // Framed pictures on the south wall.
    for (int i = 0; i < 2; ++i) {
        const Vector3 at{-room.Length * 0.2f + (i ? 9.0f : -9.0f), floor + 15.0f, -room.Width / 2 + 0.6f};
        GameObject* picture = Node(root, "Picture", at, Quaternion::LookRotation(Vector3::Forward()));
        // The frame's front face is at z 0.05, and the canvas at 0.07 sits just clear of it.
        Part(picture, "PictureFrame", {0, 0, -0.1f}, MeshBuilder::Box({6.0f, 4.4f, 0.3f}),
             Lit(Color::FromBytes(160, 120, 50), 0.7f));
        Part(picture, "Canvas", {0, 0, 0.07f}, MeshBuilder::Plane(5.2f, 3.6f),
             Lit(i ? Color::FromBytes(60, 90, 140) : Color::FromBytes(150, 100, 60), 0.1f,
                 ProceduralTextures::Cloth(Color::White(), 64)),
             Quaternion::Euler(-90, 180, 0));
    }
}

// The furniture never moves: its parts become one mesh per material, so the room costs a handful of draws.
void MergeStatic(GameObject* furniture) {
    const Transform* root = furniture->GetTransform();
    // Takes world space into the furniture node's space. The merged objects sit at that node
    // without an offset, so their vertices must be expressed there.
    const Matrix4x4 toRoot = Matrix4x4::TRS(root->Position(), root->Rotation(), root->LossyScale()).Inverse();
    // Grouping goes by material identity, not by colour. The shared pointer kept beside each list
    // holds the material alive when the renderers that used it are destroyed.
    std::map<Material*, std::pair<MaterialPtr, std::vector<CombineInstance>>> byMaterial;
    std::vector<GameObject*> merged;
    for (MeshRenderer* r : furniture->GetComponentsInChildren<MeshRenderer>(true)) {
        const auto* filter = r->GetGameObject()->GetComponent<MeshFilter>();
        // Renderers without a mesh or material are not collected for merging.
        if (!filter || !filter->SharedMesh || !r->SharedMaterial()) continue;
        const Transform* t = r->GetTransform();
        auto& slot = byMaterial[r->SharedMaterial().get()];
        slot.first = r->SharedMaterial();
        slot.second.push_back(
            {filter->SharedMesh, toRoot * Matrix4x4::TRS(t->Position(), t->Rotation(), t->LossyScale())});
        merged.push_back(r->GetGameObject());
    }
    // Destruction waits until the walk over the renderers is done, since that walk still reads
    // their transforms. It is immediate, so the originals are gone before their merged copies are
    // added. Plain grouping nodes such as the sofa's remain, empty.
    for (GameObject* go : merged) Object::DestroyImmediate(go);
    for (auto& [key, entry] : byMaterial) {
        MeshPtr mesh = Mesh::Create();
        // True joins the pieces into a single submesh, which matches the single material set on
        // the renderer below.
        mesh->CombineMeshes(entry.second, true);
        mesh->RecalculateBounds();
        GameObject* go = Node(furniture, "Merged", {});
        go->AddComponent<MeshFilter>()->SharedMesh = std::move(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(entry.first);
    }
}

} // namespace

void RoomDecor::Build(GameObject* root, const Room& room) {
    AddTableLamp(root, room);
    AddScreens(root, room);
    AddNeonSign(root, room);
    // The separate node limits the merge to the furniture; merging from the root would also
    // destroy the lamp, screen and neon renderers that their components need.
    GameObject* furniture = Node(root, "Furniture", {});
    AddFurniture(furniture, room);
    MergeStatic(furniture);
}

} // namespace Quendra
