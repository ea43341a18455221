#pragma once

namespace Quendra {

// The engine's graphics quality level and frame-rate settings. The window reads the vertical-sync count
// and target frame rate every frame to pace itself. Main thread.
class QualitySettings {
public:
    // The platform's frame rate when no target is set.
    static constexpr int kDefaultFrameRate = 60;

    // Graphics quality level (0 low, 1 medium, 2 high).
    static int QualityLevel();
    static void SetQualityLevel(int level);
    // Display refreshes per frame: 0 paces by the target frame rate instead; negative counts become 0.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Frames per second when vertical sync is off; -1 (or any value below 1) is the platform's default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Frames per second while nothing on screen moves and no input comes (IdleRegulator); 0 keeps the full
    // rate always.
    static constexpr int kDefaultIdleFrameRate = 5;
    static int IdleFrameRate();
    static void SetIdleFrameRate(int framesPerSecond);
    // Seconds per frame with these settings on a display refreshing refreshHz times a second.
    static double FrameInterval(double refreshHz);
};

} // namespace Quendra
