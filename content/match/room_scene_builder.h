#pragma once
#include <string>

namespace Quendra {

// The rooms a match is played in, loaded additively over the match scene: a floor, walls and the lights
// over the table.
struct RoomSceneBuilder {
    // Registers every room under its scene name, from build index 3 on.
    static void RegisterRooms();
    // Builds one room into the active scene.
    static void Build(const std::string& roomName);
};

} // namespace Quendra
