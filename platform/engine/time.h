#pragma once
#include <chrono>
#include <optional>

namespace Quendra {

// The engine's clocks, read by game code; the frame driver advances them. Scaled time follows the time
// scale; unscaled and real time do not. Inside a fixed step, DeltaTime is the fixed step and Time the
// fixed time. Main thread.
class Time {
public:
    // Scaled seconds since start-up at the start of this frame (or of this fixed step).
    static float GameTime();
    static double GameTimeAsDouble();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float FixedTime();
    // The scaled frame delta is capped here so a long stall does not become one huge step.
    static float MaximumDeltaTime();
    static float TimeScale();
    // 0 pauses scaled time (and the fixed steps); negative values are refused with a logged error.
    static void SetTimeScale(float scale);
    static int FrameCount();
    // Frames per second of a recording: above 0 each frame advances time by 1 / rate (0 is real time;
    // negative values count as 0).
    static int CaptureFramerate();
    static void SetCaptureFramerate(int framesPerSecond);
    // Real seconds since the engine started; the driver's clock, so tests control it.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static bool InFixedTimeStep();

    // The current UTC time, or the override when one is set (tests).
    static std::chrono::system_clock::time_point UtcNow();
    static void SetUtcNowOverride(std::optional<std::chrono::system_clock::time_point> now);
};

} // namespace Quendra
