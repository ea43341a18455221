#pragma once

namespace Quendra {

// Frame driver settings. The fixed step is one constant for the run (the physics module owns its
// value and passes it here); the step cap bounds the work after a long frame: the time beyond
// MaxFixedStepsPerFrame steps is dropped, so the simulation slows instead of spiralling.
struct EngineSettings {
    float FixedDeltaTime = 0.02f;
    int MaxFixedStepsPerFrame = 8;
    // Cap of the scaled frame delta (a stall of seconds becomes one frame of this length).
    float MaximumDeltaTime = 1.0f / 3.0f;
};

} // namespace Quendra
