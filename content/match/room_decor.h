#pragma once
#include "platform/core/color.h"

namespace Quendra {

class GameObject;

// The furnishing of a room, in table units around the table at the origin: the lamp over the table,
// the TV screens, a neon sign with a news ticker, and the furniture along the walls.
struct RoomDecor {
    struct Room {
        float Length, Width, Height, Floor;
        Color Accent;
    };
    static void Build(GameObject* root, const Room& room);
};

} // namespace Quendra
