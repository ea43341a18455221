/*
 * Adds up seconds without activity and stretches the frame interval once enough have passed.
 */
#include "platform/engine/idle_regulator.h"

#include <algorithm>
#include "platform/engine/quality_settings.h"

namespace Quendra {

void IdleRegulator::Frame(bool activity, double seconds) { mStill = activity ? 0.0 : mStill + std::max(0.0, seconds); }

bool IdleRegulator::IsIdle() const { return QualitySettings::IdleFrameRate() > 0 && mStill >= kStillSeconds; }

double IdleRegulator::Interval(double fullInterval) const {
    if (!IsIdle()) return fullInterval;
    // IsIdle has ruled out a zero rate; 5 gives 0.2 s, and a longer full interval wins.
    return std::max(fullInterval, 1.0 / QualitySettings::IdleFrameRate());
}

} // namespace Quendra
