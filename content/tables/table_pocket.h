#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// A pocket of a table: the centre of its hole at cloth height and the width of its mouth between the jaws.
struct TablePocket {
    Vector3 Position;
    float MouthWidth = 0.0f;
    float HoleRadius = 0.0f;
};

} // namespace Quendra
