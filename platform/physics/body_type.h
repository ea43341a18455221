#pragma once

namespace Quendra {

// How a body moves: never (static colliders), only when placed (kinematic) or by the simulation.
enum class BodyType { Static = 0, Kinematic = 1, Dynamic = 2 };

} // namespace Quendra
