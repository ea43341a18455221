#pragma once

namespace Quendra {

// How a visible copy follows its simulated source (see SynchronizedRenderObject).
enum class SynchronizationMode { ScaleFromParent = 0, World = 1, Camera = 2, Ball = 3 };

} // namespace Quendra
