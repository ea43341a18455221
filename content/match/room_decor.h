#pragma once
#include <map>
#include <memory>
#include <string>
#include "platform/core/color.h"

namespace Quendra {

class GameObject;
class Texture;

// The furnishing of a room, in table units around the table at the origin: the lamp over the table,
// the TV screens, a neon sign with a news ticker, and the furniture along the walls.
struct RoomDecor {
    struct Room {
        float Length, Width, Height, Floor;
        Color Accent;
        // Pictures the room brought for its TV screens, by screen ("Match", "League", "Sunset"); the others
        // are fetched from the content host.
        std::map<std::string, std::shared_ptr<Texture>> ScreenPictures;
    };
    static void Build(GameObject* root, const Room& room);
};

} // namespace Quendra
