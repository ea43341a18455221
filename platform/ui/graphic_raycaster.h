#pragma once
#include <vector>

#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

class Graphic;

// Lets its canvas receive pointer input. Disabling it (the panels do during their animations) makes
// the whole canvas transparent to pointers.
class GraphicRaycaster : public Behaviour {
public:
    // One pointer hit, front-most first when sorted.
    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* gameObject = nullptr;
        int sortingOrder = 0;
        int depth = 0; // draw index within the canvas; higher is in front
    };

    // Appends the raycast-target graphics of this raycaster's canvas under `screenPoint`.
    void Raycast(Vector2 screenPoint, std::vector<Hit>& hits) const;
    // Every active raycaster's hits, front-most first.
    static std::vector<Hit> RaycastAll(Vector2 screenPoint);
};

} // namespace Quendra::UI
