#pragma once
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

// Marks the root that holds the simulated cue and its rendered copy; the copy follows through its
// SynchronizedRenderObject, so the marker itself does nothing.
class SynchronizedCueController : public KorvelBehaviour {};

} // namespace Quendra
