#pragma once
#include "platform/engine/wait.h"

namespace Quendra::Tools {

// Static helpers shared by the screens and the match.
class HelperManager {
public:
    // Waits `frameCount` physics steps: `co_await HelperManager::FixedFrames(3000);`. A count below 1
    // throws std::out_of_range "Cannot wait for less that 1 frame" on "frameCount", ending the routine.
    static Wait FixedFrames(int frameCount) { return Wait::FixedSteps(frameCount); }
};

} // namespace Quendra::Tools
