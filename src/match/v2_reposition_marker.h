#pragma once
#include "platform/core/color.h"
#include "platform/core/vector3.h"

namespace Quendra {

class Transform;
class V2KorvelGameManager;

// What the pool and snooker ball-in-hand components share about their marker and its drop.
struct V2RepositionMarker {
    // The rendered marker's own colour ("_AlbedoColor" when its material has one).
    static Color DefaultColour(Transform* rendered);
    static void SetColour(Transform* rendered, Color colour);
    // The rendered marker follows the simulated one at render scale.
    static void FollowSimulated(Transform* rendered, Transform* simulated, float renderScale);
    // The cue ball goes down at the spot: mouse aim back on, the aim camera once it stands, the centre
    // message hidden.
    static void Drop(V2KorvelGameManager& gameManager, Vector3 spot);
};

} // namespace Quendra
