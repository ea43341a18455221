#pragma once
#include <string>
#include "platform/core/color.h"
#include "platform/core/vector3.h"

namespace Quendra {

// One ball of a rack: its object name (which the ball components read its identity from), its rack
// place at rest on the cloth, its colour, its number (0 without one) and whether it is striped.
struct TableBall {
    std::string Name;
    Vector3 Position;
    Color Colour;
    int Number = 0;
    bool Striped = false;
    bool IsCueBall = false;
};

} // namespace Quendra
