#pragma once
#include "platform/core/color.h"

namespace Quendra::Palette {

// The project's one palette of the start-up screen and the lobby.
inline constexpr Color Background{0.05f, 0.09f, 0.08f, 1};
inline constexpr Color Felt{0.08f, 0.30f, 0.20f, 1};
inline constexpr Color Panel{0.10f, 0.13f, 0.18f, 0.97f};
inline constexpr Color Bar{0.07f, 0.10f, 0.14f, 0.96f};
inline constexpr Color Gold{0.96f, 0.77f, 0.26f, 1};
inline constexpr Color Blue{0.22f, 0.48f, 0.90f, 1};
inline constexpr Color Soft{0.85f, 0.9f, 0.88f, 1};

} // namespace Quendra::Palette
