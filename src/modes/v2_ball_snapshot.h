#pragma once
#include <vector>
#include "platform/engine/ref.h"
#include "table/sync_data.h"

namespace Quendra {

class V2Ball;

// The single-player modes' undo of a shot: every ball's pose and state before it, and the way back.
struct V2BallSnapshot {
    // One entry per ball in order; a ball destroyed under the mode keeps its slot as a parked entry.
    static std::vector<SyncData> Take(const std::vector<Ref<V2Ball>>& balls);
    // Every ball back to its entry, or parked when it was off the table before the shot.
    static void Restore(const std::vector<Ref<V2Ball>>& balls, const std::vector<SyncData>& snapshot);
};

} // namespace Quendra
