#pragma once
#include <string>
#include "platform/core/color.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/physics/collider_shape.h"

namespace Quendra {

// One primitive of a table (bed, cushion, jaw, rail, pocket trigger, pocket floor, room floor), in the
// table's physics frame: units of PhysicsSettings, cloth at y = 0, long axis along x. A renderer draws
// the solid parts from Shape and Colour; triggers are invisible.
struct TablePart {
    std::string Name;
    std::string Tag;
    int Layer = 0;
    Vector3 Position;
    Quaternion Rotation;
    // Shape in the part's own frame (Center is normally zero); IsTrigger and Material are set.
    ColliderShape Shape;
    Color Colour;
};

} // namespace Quendra
