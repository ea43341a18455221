/*
 * Registers the rooms as scenes and builds a room when its scene is loaded. A build first picks
 * the colour scheme by scene name, and for the pub replaces it with the one from a downloaded
 * bundle if that can be read. It then puts up floor and walls, lights, graphics options,
 * decoration and the idle camera tour under one root, and lastly tells the camera manager how far
 * cameras may go. The match scene's objects are looked up at build time, so they need to exist by
 * then.
 */
#include "content/match/room_scene_builder.h"
#include "content/match/room_decor.h"

#include <optional>
#include "content/tables/table_layouts.h"
#include "content/visuals/table_visuals.h"
#include "frame/settings/graphic_option_manager.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_setup.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "match/v2_room_wanderer.h"
#include "frame/assets/asset_bundle.h"
#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "platform/render/light.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// The scene level is the key: it gives the room's scene name and decides whether the pub's bundle
// is looked for.
struct RoomLook {
    int sceneLevel;
    Color floor, walls, neon;
    // The lamps' light; none keeps the table lights' own.
    std::optional<Color> light = std::nullopt;
};
// One colour scheme per room: dark parquet in the mansion, slate in the lounge, warm wood in the pub,
// each with its own neon.
constexpr RoomLook kRooms[] = {
    {3, {0.32f, 0.20f, 0.12f, 1}, {0.55f, 0.47f, 0.38f, 1}, {1.0f, 0.75f, 0.3f, 1}},
    {4, {0.16f, 0.17f, 0.20f, 1}, {0.28f, 0.31f, 0.38f, 1}, {0.3f, 0.8f, 1.0f, 1}},
    {5, {0.40f, 0.26f, 0.14f, 1}, {0.45f, 0.30f, 0.22f, 1}, {1.0f, 0.3f, 0.6f, 1}},
};

// The position is set in world space after parenting, so callers pass room coordinates even when
// the parent is a nested node.
MeshRenderer* Prop(GameObject* parent, const char* name, Vector3 position, MeshPtr mesh, MaterialPtr material) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SharedMesh = std::move(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// The position is the box's centre, so a slab resting on something is placed half its height above
// it.
void Slab(GameObject* parent, const char* name, Vector3 position, Vector3 size, Color colour) {
    Prop(parent, name, position, MeshBuilder::Box(size), Material::Create(ShaderKind::Standard, colour));
}

// The transparent queue makes the glass draw after the solid objects, so that what stands behind
// it is there to blend with.
MaterialPtr Glass(ShaderKind shader, Color colour, float gloss) {
    MaterialPtr m = Material::Create(shader, colour);
    m->SetFloat("_Glossiness", gloss);
    m->SetRenderQueue(RenderQueue::Transparent);
    return m;
}

// A side table with a tea glass and a tumbler, and wall-lamp glows as the extra effects; the graphics
// options switch them by the quality level.
void AddGraphicOptions(GameObject* root, float length, float width, float floor) {
    auto* options = root->AddComponent<GraphicOptionManager>();
    options->RoomContainer = Ref<GameObject>(root);
    // Both props start with this plain material; the two glossier ones are stored for the options
    // to use.
    options->propGlassStandardMat = Material::Create(ShaderKind::Transparent, {0.85f, 0.9f, 0.95f, 0.35f});
    options->propGlassBardakMat = Glass(ShaderKind::Standard, {0.75f, 0.32f, 0.12f, 0.7f}, 0.95f);
    options->propGlassMat = Glass(ShaderKind::Standard, {0.85f, 0.93f, 1.0f, 0.45f}, 0.95f);
    // In an 80 by 60 room this is x 34, z 24. The table is 7 high, and the glasses, 1.2 and 1.4
    // high, are centred at 7.6 and 7.7 so that both stand on its top.
    const Vector3 side{length / 2 - 6, floor, width / 2 - 6};
    Slab(root, "SideTable", {side.x, floor + 3.5f, side.z}, {6, 7, 6}, {0.25f, 0.16f, 0.10f, 1});
    options->PropBardak = Ref<Renderer>(Prop(root, "PropBardak", {side.x - 1.2f, floor + 7.6f, side.z},
                                             MeshBuilder::Cylinder(0.35f, 0.55f, 1.2f), options->propGlassStandardMat));
    options->PropGlass = Ref<Renderer>(Prop(root, "PropGlass", {side.x + 1.2f, floor + 7.7f, side.z},
                                            MeshBuilder::Cylinder(0.5f, 0.6f, 1.4f), options->propGlassStandardMat));
    // One container for the glows lets the options address them together.
    GameObject* effects = GameObject::Create("Effects");
    effects->GetTransform()->SetParent(root->GetTransform(), false);
    for (float x : {-length / 4, length / 4}) {
        // At 0.6 in from the edge the glow lies 0.1 in front of the north wall's face.
        MeshRenderer* glow = Prop(effects, "LampGlow", {x, floor + 20, width / 2 - 0.6f}, MeshBuilder::Disc(2.2f),
                                  Material::Create(ShaderKind::Additive, {1.0f, 0.78f, 0.45f, 0.5f}));
        glow->GetTransform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    }
    options->EffectsContainer = Ref<GameObject>(effects);
    // The room is loaded on top of the match scene: the match's game manager applies the options.
    if (auto* gm = Object::FindObjectOfType<V2MatchView>()) gm->Commands().SetGraphicOptions(options);
}

// The idle tour: four spots around the room, each looking at the table, eight seconds a leg.
void AddRoomTour(GameObject* root, float length, float width) {
    GameObject* go = GameObject::Create("RoomWanderer");
    // Inactive until the end of the function, so the tour does not start with its camera or spots
    // still missing.
    go->SetActive(false);
    go->GetTransform()->SetParent(root->GetTransform(), false);
    GameObject* cameraObject = GameObject::Create("WanderCamera");
    cameraObject->GetTransform()->SetParent(go->GetTransform(), false);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->FieldOfView = 45.0f;
    camera->FarClipPlane = length * 4.0f;
    // Off from the start, so that it does not draw over the match's own cameras.
    camera->SetEnabled(false);
    auto* tour = go->AddComponent<V2RoomWanderer>();
    tour->WanderCam = Ref<Camera>(camera);
    tour->WanderSpeed = 0.125f;
    // Flat tangents at both ends make each leg start and stop gently.
    tour->AnimCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    const Vector3 spots[] = {{-0.4f, 0.35f, -0.4f}, {0.4f, 0.25f, -0.4f}, {0.4f, 0.35f, 0.4f}, {-0.4f, 0.25f, 0.4f}};
    int index = 0;
    for (Vector3 at : spots) {
        GameObject* spot = GameObject::Create("WanderSpot" + std::to_string(++index));
        spot->GetTransform()->SetParent(go->GetTransform(), false);
        // The spots are fractions of the room, with the height taken from half the length. The
        // first becomes x -32, y 14, z -24, below the ceiling at 22.
        const Vector3 position{at.x * length, at.y * length * 0.5f, at.z * width};
        // Looks from the spot to the origin, where the table is. A spot at the origin itself would
        // have no direction to look in.
        spot->GetTransform()->SetPositionAndRotation(position, Quaternion::LookRotation(Vector3{} - position));
        tour->Spots.emplace_back(spot->GetTransform());
    }
    go->SetActive(true);
}

// Must agree with the pub's entry in kRooms.
constexpr int kPubLevel = 5;
// Larger room data is refused before it is parsed.
constexpr std::size_t kMaxRoomText = 64u * 1024u;

// Gives no colour both for an absent key and for a malformed value, so a caller that treats these
// differently has to look up the key as well. [0.4, 0.26, 0.14] becomes an opaque colour, while
// [255, 0, 0] is refused.
std::optional<Color> Rgb(const JsonValue& root, std::string_view key) {
    const auto value = root.Find(key);
    if (!value || !value->IsArray() || value->Size() != 3) return std::nullopt;
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue part = value->At(i);
        // The negated form also refuses a NaN, which fails both comparisons.
        if (!part.IsNumber() || !(part.GetDouble() >= 0.0 && part.GetDouble() <= 1.0)) return std::nullopt;
        c[i] = static_cast<float>(part.GetDouble());
    }
    return Color{c[0], c[1], c[2], 1.0f};
}

// The pub room as its bundle describes it: "room.json" ({"Floor", "Wall": [r, g, b], optional "Light" and
// "Accent"}) and the TV pictures "tessamTv<screen>.jpg". False with the reason when it is not a room.
bool ReadRoomBundle(const AssetBundle& bundle, RoomLook& look, RoomDecor::Room& room, std::string& error) {
    // Look and room are written only after the checks have passed, so a refusal leaves both as
    // they were and sets the error.
    const auto text = bundle.LoadAsset("room.json");
    if (!text) {
        error = "no room.json";
        return false;
    }
    if (text->size() > kMaxRoomText) {
        error = "room.json of " + std::to_string(text->size()) + " bytes";
        return false;
    }
    JsonDocument document;
    std::string parseError;
    if (!Json::Parse(*text, JsonOptions{}, document, parseError) || !document.Root().IsObject()) {
        error = "room.json is not JSON";
        return false;
    }
    const JsonValue root = document.Root();
    const auto floor = Rgb(root, "Floor"), walls = Rgb(root, "Wall");
    // An optional colour may be absent, but one that is present and malformed rejects the whole
    // bundle.
    const bool lightBad = root.Find("Light") && !Rgb(root, "Light");
    const bool accentBad = root.Find("Accent") && !Rgb(root, "Accent");
    if (!floor || !walls || lightBad || accentBad) {
        error = "room.json's colours are not colours";
        return false;
    }
    look.floor = *floor;
    look.walls = *walls;
    look.light = Rgb(root, "Light");
    // Without an accent the look keeps the neon it came in with.
    if (const auto accent = Rgb(root, "Accent")) look.neon = *accent;
    for (const char* screen : {"Match", "League", "Sunset"}) {
        // A missing picture is no error: the screen simply gets no entry, and the decoration
        // passes on null for it.
        const auto picture = bundle.Pictures().find("tessamTv" + std::string(screen) + ".jpg");
        if (picture != bundle.Pictures().end()) room.ScreenPictures[screen] = picture->second;
    }
    return true;
}

// Null when there is no such object or it lacks the component; the caller checks for this.
WebApiConnection* WebConnection() {
    GameObject* host = GameObject::Find("WebConnection");
    return host ? host->GetComponent<WebApiConnection>() : nullptr;
}

} // namespace

void RoomSceneBuilder::RegisterRooms() {
    for (const RoomLook& room : kRooms) {
        const std::string name = V2MatchSetup::GetAndroidRoomName(room.sceneLevel);
        // The name is captured by value because the callback runs when the scene loads, long after
        // this loop's variable is gone.
        SceneManager::RegisterScene(room.sceneLevel, name, [name](Scene) { Build(name); });
    }
}

void RoomSceneBuilder::Build(const std::string& roomName) {
    // The first scheme stays in place when the name matches none of the rooms.
    RoomLook look = kRooms[0];
    for (const RoomLook& room : kRooms)
        if (V2MatchSetup::GetAndroidRoomName(room.sceneLevel) == roomName) look = room;
    // Room in table units (decimetres): 8 x 6 m, the floor 0.8 m below the cloth, walls 3 m high.
    constexpr float kLength = 80.0f, kWidth = 60.0f, kHeight = 30.0f, kFloor = -8.0f;
    // The values follow the order of the struct's fields. With the floor at -8 and a height of 30
    // the ceiling level is 22.
    RoomDecor::Room room{kLength, kWidth, kHeight, kFloor, look.neon, {}};
    if (look.sceneLevel == kPubLevel) {
        // The pub comes from its bundle once that has arrived; until then, and when it is no room, the
        // game's own pub is built.
        WebApiConnection* web = WebConnection();
        if (web && web->PubBundle) {
            // The bundle is read into copies, so the built-in pub is still whole if reading fails.
            RoomLook fromBundle = look;
            RoomDecor::Room bundled = room;
            std::string error;
            if (ReadRoomBundle(*web->PubBundle, fromBundle, bundled, error)) {
                look = fromBundle;
                room = bundled;
                // The accent was copied from the built-in look earlier and has to be taken again
                // from the bundle's.
                room.Accent = look.neon;
            } else {
                Logger::Log("PubRoom: the room bundle is not a room (" + error + "); the built-in pub is built",
                            Logger::LogLevel::Always);
            }
        } else if (web && !WebApiConnection::IsOfflineModeEnabled) {
            // This build does not wait for the download: it goes on with the built-in pub, and a
            // later build can find the bundle.
            web->DownloadPub();
        }
    }
    GameObject* root = GameObject::Create(roomName);
    // Centred half its thickness below the floor level, so that its upper face lies exactly on it.
    Slab(root, "Floor", {0, kFloor - 0.5f, 0}, {kLength, 1.0f, kWidth}, look.floor);
    // Walls are centred on the room's edge, so half of their thickness stands inside: the inner
    // faces are at z 29.5 and x 39.5, which the offsets in the decoration allow for.
    Slab(root, "WallNorth", {0, kFloor + kHeight / 2, kWidth / 2}, {kLength, kHeight, 1.0f}, look.walls);
    Slab(root, "WallSouth", {0, kFloor + kHeight / 2, -kWidth / 2}, {kLength, kHeight, 1.0f}, look.walls);
    Slab(root, "WallEast", {kLength / 2, kFloor + kHeight / 2, 0}, {1.0f, kHeight, kWidth}, look.walls);
    Slab(root, "WallWest", {-kLength / 2, kFloor + kHeight / 2, 0}, {1.0f, kHeight, kWidth}, look.walls);
    GameObject* lights = TableVisuals::BuildLights(TableLayouts::EightBall());
    // Keeps the world pose, as the lights were already placed around the table.
    lights->GetTransform()->SetParent(root->GetTransform(), true);
    if (look.light)
        for (Light* lamp : lights->GetComponentsInChildren<Light>(true))
            if (lamp->Type == LightType::Point) lamp->LightColor = *look.light;
    AddGraphicOptions(root, kLength, kWidth, kFloor);
    RoomDecor::Build(root, room);
    AddRoomTour(root, kLength, kWidth);
    // Cameras stand clear of the walls and the furniture along them.
    constexpr float kClearance = 5.0f;
    // Gives x from -35 to 35 and z from -25 to 25, with the full height from -8 to 22. Without a
    // camera manager in the scene there is nothing to limit.
    if (auto* cameras = Object::FindObjectOfType<V2CameraManager>())
        cameras->RoomInterior =
            Bounds::FromMinMax({-kLength / 2 + kClearance, kFloor, -kWidth / 2 + kClearance},
                               {kLength / 2 - kClearance, kFloor + kHeight, kWidth / 2 - kClearance});
}

} // namespace Quendra
