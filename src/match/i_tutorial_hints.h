#pragma once

namespace Quendra {

// What the aim rig, the cue, the cameras and the power bar read of the guided match's hints, and the
// shot they report to it. The tutorial's hint controller implements it and registers itself on the
// match interface while it lives; other matches have none. Main thread.
class ITutorialHints {
public:
    virtual ~ITutorialHints() = default;
    // The move-the-cue hint demonstrates: its simulated drag turns the cue until the player touches.
    virtual bool IsCameraTutorialPlaying() const = 0;
    virtual float SimulatedAxisX() const = 0;
    virtual float SimulatedAxisY() const = 0;
    virtual bool IsFocusCameraTutorialPlaying() const = 0;
    // The power-bar hint runs: the cue keeps the spin and power controls on.
    virtual bool IsPowerBarTutorialPlaying() const = 0;
    // A shot was released from the power bar with a fill above the minimum.
    virtual void OnHitTheBall() = 0;
};

} // namespace Quendra
