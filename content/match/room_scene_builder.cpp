#include "content/match/room_scene_builder.h"

#include "content/tables/table_layouts.h"
#include "content/visuals/table_visuals.h"
#include "match/v2_korvel_game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace Quendra {

namespace {
struct RoomLook {
    int sceneLevel;
    Color floor, walls;
};
// One colour scheme per room: dark parquet in the mansion, slate in the lounge, warm wood in the pub.
constexpr RoomLook kRooms[] = {
    {3, {0.32f, 0.20f, 0.12f, 1}, {0.55f, 0.47f, 0.38f, 1}},
    {4, {0.16f, 0.17f, 0.20f, 1}, {0.28f, 0.31f, 0.38f, 1}},
    {5, {0.40f, 0.26f, 0.14f, 1}, {0.45f, 0.30f, 0.22f, 1}},
};

void Slab(GameObject* parent, const char* name, Vector3 position, Vector3 size, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SharedMesh = MeshBuilder::Box(size);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Standard, colour));
}
} // namespace

void RoomSceneBuilder::RegisterRooms() {
    for (const RoomLook& room : kRooms) {
        const std::string name = V2KorvelGameManager::GetAndroidRoomName(room.sceneLevel);
        SceneManager::RegisterScene(room.sceneLevel, name, [name](Scene) { Build(name); });
    }
}

void RoomSceneBuilder::Build(const std::string& roomName) {
    const RoomLook* look = &kRooms[0];
    for (const RoomLook& room : kRooms)
        if (V2KorvelGameManager::GetAndroidRoomName(room.sceneLevel) == roomName) look = &room;
    GameObject* root = GameObject::Create(roomName);
    // Room in table units (decimetres): 8 x 6 m, the floor 0.8 m below the cloth, walls 3 m high.
    constexpr float kLength = 80.0f, kWidth = 60.0f, kHeight = 30.0f, kFloor = -8.0f;
    Slab(root, "Floor", {0, kFloor - 0.5f, 0}, {kLength, 1.0f, kWidth}, look->floor);
    Slab(root, "WallNorth", {0, kFloor + kHeight / 2, kWidth / 2}, {kLength, kHeight, 1.0f}, look->walls);
    Slab(root, "WallSouth", {0, kFloor + kHeight / 2, -kWidth / 2}, {kLength, kHeight, 1.0f}, look->walls);
    Slab(root, "WallEast", {kLength / 2, kFloor + kHeight / 2, 0}, {1.0f, kHeight, kWidth}, look->walls);
    Slab(root, "WallWest", {-kLength / 2, kFloor + kHeight / 2, 0}, {1.0f, kHeight, kWidth}, look->walls);
    TableVisuals::BuildLights(TableLayouts::EightBall())->GetTransform()->SetParent(root->GetTransform(), true);
}

} // namespace Quendra
