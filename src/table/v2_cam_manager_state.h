#pragma once

namespace Quendra {

// What the match cameras are doing: aiming, watching the opponent, ball in hand, touring the room.
enum class V2CamManagerState {
    None = 0,
    Aim = 1,
    Spectate = 2,
    Reposition = 3,
    Wander = 4,
};

} // namespace Quendra
