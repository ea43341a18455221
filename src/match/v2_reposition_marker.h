#pragma once
#include <functional>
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
    // Whether the cue ball may not go down at `at`: a ball of `layerMask` lies under it within
    // `rayDistance`, or the balls still roll. The rendered marker turns red then, else takes `freeColour`.
    static bool ShowBlocked(const V2KorvelGameManager& gameManager, Transform* rendered, Vector3 at, float radius,
                            float rayDistance, int layerMask, Color freeColour);
    // Where ball in hand starts: `start` when no ball of `layerMask` lies there, else the nearest such spot
    // on rings around it that `allowed` accepts (the area's shape); `start` when none is found.
    static Vector3 ClearSpotNear(Vector3 start, float radius, float rayDistance, int layerMask,
                                 const std::function<bool(Vector3)>& allowed);
    // Ball in hand cancelled: the centre message goes.
    static void HideMessage(V2KorvelGameManager* gameManager);
    // The cue ball goes down at the spot: mouse aim back on, the aim camera once it stands, the centre
    // message hidden.
    static void Drop(V2KorvelGameManager& gameManager, Vector3 spot);
};

} // namespace Quendra
