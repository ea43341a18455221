#pragma once
#include "records/web/game_type.h"

namespace Quendra {

class Camera;
class GameObject;

// The front end's table view until a match runs: the table of a game type with its full rack, a cue
// laid behind the cue ball, lights and a main camera slowly orbiting the table.
class TableShowcase {
public:
    // Builds it in the active scene; returns the camera.
    static Camera* Build(QuendraService::GameType game);
};

} // namespace Quendra
