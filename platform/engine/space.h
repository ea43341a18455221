#pragma once

namespace Quendra {

// Which frame a rotation or translation is given in.
enum class Space { World = 0, Self = 1 };

} // namespace Quendra
