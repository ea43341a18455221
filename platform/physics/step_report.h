#pragma once

namespace Quendra {

// What one fixed step of the ball simulation needed. Limited is the fault to watch: a ball went further
// in one substep than PhysicsSettings::kMaxTravelPerSubstep allows, because the step hit the substep cap,
// so contacts may be found late or missed.
struct StepReport {
    int Substeps = 0;
    // The farthest any ball travelled in one substep, in its radii.
    float MaxTravel = 0.0f;
    bool SubstepCapHit = false;
    bool TravelLimitExceeded = false;

    bool Limited() const { return SubstepCapHit || TravelLimitExceeded; }
};

} // namespace Quendra
