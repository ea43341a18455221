/*
 * Reads and sets the clock of the current engine, with the fixed step and the frame cap taken from
 * its settings. Game time and delta time switch to their fixed values while a fixed step runs, so
 * the same game code works in both kinds of update.
 */
#include "platform/engine/time.h"
#include <cmath>
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace Quendra {

namespace {
// Returns a reference, so the setters below change the engine's own clock.
Engine::Clock& C() { return Engine::Current().GetClock(); }
} // namespace

double Time::GameTimeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }
float Time::DeltaTime() { return C().inFixedStep ? FixedDeltaTime() : C().deltaTime; }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Current().Settings().FixedDeltaTime; }
float Time::FixedTime() { return static_cast<float>(C().fixedTime); }
float Time::MaximumDeltaTime() { return Engine::Current().Settings().MaximumDeltaTime; }
float Time::TimeScale() { return C().timeScale; }
int Time::FrameCount() { return C().frameCount; }
int Time::CaptureFramerate() { return C().captureFramerate; }
void Time::SetCaptureFramerate(int framesPerSecond) {
    C().captureFramerate = framesPerSecond > 0 ? framesPerSecond : 0;
}
float Time::RealtimeSinceStartup() { return static_cast<float>(C().realtime); }
double Time::RealtimeSinceStartupAsDouble() { return C().realtime; }
bool Time::InFixedTimeStep() { return C().inFixedStep; }

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. Infinity passes the first test and is caught by isfinite. The former scale stays in
    // force after a refusal.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("SetTimeScale: the time scale must be 0 or above");
        return;
    }
    C().timeScale = scale;
}

std::chrono::system_clock::time_point Time::UtcNow() {
    return C().utcOverride ? *C().utcOverride : std::chrono::system_clock::now();
}

void Time::SetUtcNowOverride(std::optional<std::chrono::system_clock::time_point> now) { C().utcOverride = now; }

} // namespace Quendra
