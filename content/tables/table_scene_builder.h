#pragma once
#include "platform/engine/object_template.h"
#include "web/records/game_type.h"
#include "content/tables/table_layout.h"

namespace Quendra {

class GameObject;
class V2Ball;

// Builds a table of a layout into the active scene: the root with its table component, one object per
// part (collider, tag, layer), the inactive-ball bed, the scaled container and the balls with their
// bodies and ball components. The game manager object must exist first (the root wires into it).
struct TableSceneBuilder {
    static GameObject* Build(const TableLayout& layout);
    // The computer's and the automatic aim's pocket targets of a game type's table.
    static ObjectTemplate AIColliderTemplate(QuendraService::GameType gameType);
    // The cushion curves and side-spin loss that make the ball's cushion correction follow the
    // cushion-height model (values from Han 2005 for a rolling ball).
    static void ApplyCushionCurves(V2Ball& ball);
};

} // namespace Quendra
