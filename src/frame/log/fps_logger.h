#pragma once
#include "frame/core/korvel_behaviour.h"

#include <string>

namespace Quendra {

// Measures the frame rate every 0.5 s and, first after 5 s and then every 30 s, logs it with the memory
// in use when it is below 20 or above 500 frames per second. Main thread.
class FPSLogger : public KorvelBehaviour {
public:
    static constexpr float FpsInterval = 0.5f;
    static constexpr float LogInterval = 30.0f;
    static constexpr float FpsLowBound = 20.0f;
    static constexpr float FpsHighBound = 500.0f;

    // The line's text; "{0}" is replaced by the rate cut to a whole number.
    std::string LogString = "FPS: {0}";
    // The last measured frame rate.
    float Fps = 0.0f;

    // Logs the rate when it is outside the bounds.
    void LogFPS();
    // The line LogFPS writes for a rate and a memory figure in bytes.
    std::string FormatLine(float fps, double memoryBytes) const;

protected:
    void Start() override;
    void Update() override;

private:
    float mAccum = 0.0f;
    int mFrames = 0;
    float mTimeleft = 0.0f;
};

} // namespace Quendra
