#pragma once
#include <string>
#include "platform/core/vector3.h"

namespace Quendra {

// A named mark on the cloth: foot and head spots, the snooker colour spots.
struct TableSpot {
    std::string Name;
    Vector3 Position;
};

} // namespace Quendra
