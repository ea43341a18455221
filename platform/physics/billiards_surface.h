#pragma once

namespace Quendra {

// What a material is on a billiards table. Contacts between a Ball and a Ball, Cloth or Cushion are
// resolved by the billiards responses; every other contact goes to Bullet's solver.
enum class BilliardsSurface { None = 0, Ball = 1, Cloth = 2, Cushion = 3 };

} // namespace Quendra
