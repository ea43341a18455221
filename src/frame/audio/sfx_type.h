#pragma once
#include <array>
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The physical sound effects of the table; a match clip named after a member plays that effect.
#define QUENDRA_SFX_TYPE_MEMBERS(X) \
    X(BallHitBall, 0)               \
    X(BallPocketed, 1)              \
    X(CueHit, 2)                    \
    X(CushionHit, 3)                \
    X(ClothPocketed, 4)
enum class SfxType : int { QUENDRA_SFX_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name: clips are matched to effects by these names.
QUENDRA_ENUM_ENTRIES(SfxType, QUENDRA_SFX_TYPE_MEMBERS)
#undef QUENDRA_SFX_TYPE_MEMBERS

} // namespace Quendra
