#include "platform/engine/quality_settings.h"
#include <algorithm>

namespace Quendra {

namespace {
int gQualityLevel = 1;
int gVSyncCount = 1;
int gTargetFrameRate = -1;
int gIdleFrameRate = QualitySettings::kDefaultIdleFrameRate;
} // namespace

int QualitySettings::QualityLevel() { return gQualityLevel; }
void QualitySettings::SetQualityLevel(int level) { gQualityLevel = std::max(0, level); }
int QualitySettings::VSyncCount() { return gVSyncCount; }
void QualitySettings::SetVSyncCount(int count) { gVSyncCount = std::max(0, count); }
int QualitySettings::TargetFrameRate() { return gTargetFrameRate; }
void QualitySettings::SetTargetFrameRate(int framesPerSecond) { gTargetFrameRate = framesPerSecond; }

int QualitySettings::IdleFrameRate() { return gIdleFrameRate; }
void QualitySettings::SetIdleFrameRate(int framesPerSecond) { gIdleFrameRate = std::max(0, framesPerSecond); }

double QualitySettings::FrameInterval(double refreshHz) {
    if (gVSyncCount > 0) return gVSyncCount / (refreshHz > 1.0 ? refreshHz : static_cast<double>(kDefaultFrameRate));
    return 1.0 / (gTargetFrameRate >= 1 ? gTargetFrameRate : kDefaultFrameRate);
}

} // namespace Quendra
