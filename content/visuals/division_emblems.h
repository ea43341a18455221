#pragma once
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace Quendra {

// The division badges every screen draws, lowest division first: the lobby's division manager and the
// match scene take them from here.
struct DivisionEmblems {
    struct Emblem {
        const char* Name;
        Color Colour;
    };
    static const std::vector<Emblem>& All();
    // The badge picture of an emblem, made once.
    static SpritePtr SpriteOf(std::size_t index);
    // The badge of the division whose name holds an emblem's name ("Gold 1": Gold), else the lowest; none
    // for a player without a division (an empty name).
    static SpritePtr ForDivision(std::string_view divisionName);
};

} // namespace Quendra
