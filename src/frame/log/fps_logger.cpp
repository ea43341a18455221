/*
 * Averages the frame rate over short windows in Update and logs it from a repeating timer set up
 * in Start. The timer reads the last finished window through Fps, so the two are linked only by
 * that field.
 */
#include "frame/log/fps_logger.h"

#include "frame/log/logger.h"
#include "platform/core/number_format.h"
#include "platform/engine/time.h"

#include <fstream>
#include <unistd.h>

namespace Quendra {
namespace {
// Memory the process holds (resident set), in bytes; 0 when the system does not say.
double ReservedMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    // statm counts in pages, hence the factor.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}
} // namespace

void FPSLogger::Start() {
    mTimeleft = FpsInterval;
    InvokeRepeating("LogFPS", 5.0f, LogInterval, [this] { LogFPS(); });
}

void FPSLogger::Update() {
    const float delta = Time::DeltaTime();
    // A frame without time (a paused clock) says nothing about the rate.
    if (!(delta > 0.0f)) return;
    mTimeleft -= delta;
    // Averages per-frame rates, not frames over time: at scale 1, deltas of 0.01 and 0.04 give
    // (100 + 25) / 2 = 62.5.
    mAccum += Time::TimeScale() / delta;
    ++mFrames;
    if (mTimeleft <= 0.0f) {
        Fps = mAccum / static_cast<float>(mFrames);
        mAccum = 0.0f;
        mFrames = 0;
        mTimeleft = FpsInterval;
    }
}

std::string FPSLogger::FormatLine(float fps, double memoryBytes) const {
    std::string line = LogString;
    const std::string rate = std::to_string(static_cast<int>(fps));
    for (size_t at = line.find("{0}"); at != std::string::npos; at = line.find("{0}", at + rate.size()))
        line.replace(at, 3, rate);
    return line + " RAM: " + NumberFormat::Fixed(memoryBytes / 1048576.0, 3);
}

void FPSLogger::LogFPS() {
    // Exactly 20 or 500 is within the bounds and logs nothing.
    if (Fps < FpsLowBound || Fps > FpsHighBound) Logger::Log(FormatLine(Fps, ReservedMemoryBytes()));
}

} // namespace Quendra
