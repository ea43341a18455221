#pragma once

namespace Quendra {

// How the friction or bounciness of two touching materials combine; the larger mode of the two wins
// (Average < Minimum < Multiply < Maximum).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

} // namespace Quendra
