#pragma once

namespace Quendra {

// Lowers the frame rate while nothing on screen moves and no input comes: after kStillSeconds of such
// frames the frame interval stretches to the idle rate of QualitySettings, and the first frame with input
// or motion brings the full rate back at once. The window feeds it once per frame. Main thread only.
class IdleRegulator {
public:
    // Seconds without input or motion before the rate drops.
    static constexpr double kStillSeconds = 1.0;

    // One frame: whether it brought input or motion, and the real seconds since the last one.
    void Frame(bool activity, double seconds);
    // Input arrived while waiting for the next frame: the next one comes now, at the full rate.
    void Wake() { mStill = 0.0; }
    bool IsIdle() const;
    // Seconds to the next frame: `fullInterval` (what the frame-rate settings ask for), or the idle
    // rate's longer interval while idle.
    double Interval(double fullInterval) const;

private:
    double mStill = 0.0;
};

} // namespace Quendra
