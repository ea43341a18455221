#pragma once
#include <array>
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The physical sound effects of the table; a match clip named after a member plays that effect.
enum class SfxType : int {
    BallHitBall = 0,
    BallPocketed = 1,
    CueHit = 2,
    CushionHit = 3,
    ClothPocketed = 4,
};

// The members by name: clips are matched to effects by these names.
constexpr auto JsonEnumEntries(SfxType) {
    return std::to_array<JsonEnumEntry<SfxType>>({
        {SfxType::BallHitBall, "BallHitBall"},
        {SfxType::BallPocketed, "BallPocketed"},
        {SfxType::CueHit, "CueHit"},
        {SfxType::CushionHit, "CushionHit"},
        {SfxType::ClothPocketed, "ClothPocketed"},
    });
}

} // namespace Quendra
