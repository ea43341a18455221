/*
 * Keeps the settings in a struct held by the current engine, so getters and setters act on
 * whichever engine is current, and turns them into a frame interval.
 */
#include "platform/engine/quality_settings.h"
#include <algorithm>
#include "platform/engine/engine.h"

namespace Quendra {

namespace {
// The settings belong to the current engine: a second engine (a test, a gallery) has its own.
struct Quality {
    int level = 1;
    int vSyncCount = 1;
    int targetFrameRate = -1;
    int idleFrameRate = QualitySettings::kDefaultIdleFrameRate;
};
Quality& Current() { return Engine::Current().State<Quality>(); }
} // namespace

int QualitySettings::QualityLevel() { return Current().level; }
void QualitySettings::SetQualityLevel(int level) { Current().level = std::max(0, level); }
int QualitySettings::VSyncCount() { return Current().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { Current().vSyncCount = std::max(0, count); }
int QualitySettings::TargetFrameRate() { return Current().targetFrameRate; }
// Stored as given; FrameInterval treats values below 1 as no target.
void QualitySettings::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

int QualitySettings::IdleFrameRate() { return Current().idleFrameRate; }
void QualitySettings::SetIdleFrameRate(int framesPerSecond) { Current().idleFrameRate = std::max(0, framesPerSecond); }

double QualitySettings::FrameInterval(double refreshHz) {
    const Quality& quality = Current();
    // Vertical sync takes precedence over the target rate. A count of 2 at 60 Hz gives 2/60, about
    // 0.033 s; a refresh rate of 1 or less is replaced by the default.
    if (quality.vSyncCount > 0)
        return quality.vSyncCount / (refreshHz > 1.0 ? refreshHz : static_cast<double>(kDefaultFrameRate));
    return 1.0 / (quality.targetFrameRate >= 1 ? quality.targetFrameRate : kDefaultFrameRate);
}

} // namespace Quendra
