#pragma once

namespace Quendra {

// How AddForce and AddTorque treat their argument: a force or acceleration over the next step, or an
// instant change of momentum (Impulse) or of velocity (VelocityChange).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

} // namespace Quendra
