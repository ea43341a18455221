/*
 * Builds lists of random cue movements for an agent to play in order. A list that is not empty
 * starts with one direct turn to a target, followed by a random number of sweeps. Times, delays,
 * offsets and counts are all drawn from mRandom, so changing the order of the calls changes the
 * lists a given random sequence produces.
 */
#include "opponents/pocketless_agent_behaviour.h"

#include "platform/core/random.h"

namespace Quendra {

float PocketlessAgentBehaviour::RandomFlatActionTime() { return mRandom.Range(0.1f, 0.4f); }
float PocketlessAgentBehaviour::RandomNonFlatActionTime() { return mRandom.Range(0.5f, 1.2f); }
float PocketlessAgentBehaviour::RandomFlatActionDelay() { return mRandom.Range(0.3f, 0.7f); }
float PocketlessAgentBehaviour::RandomNonFlatActionDelay() { return mRandom.Range(1.0f, 2.0f); }
float PocketlessAgentBehaviour::RandomCueRotationOffset() { return mRandom.Range(2.0f, 5.0f); }
int PocketlessAgentBehaviour::RandomPreciseAimNoiseCount() { return mRandom.Range(0, 4); }
int PocketlessAgentBehaviour::RandomThreeCushionNoiseCount() { return mRandom.Range(1, 3); }

std::vector<AgentNoiseMove> PocketlessAgentBehaviour::GenerateCaromNoiseMovement(CaromTableState state,
                                                                                 Vector3 cueTarget,
                                                                                 Vector3 primaryTargetBall) {
    std::vector<AgentNoiseMove> moves;
    const bool spinFamily = state == CaromTableState::SpinShot || state == CaromTableState::SnakeShot;
    const bool lineFamily = state == CaromTableState::SimpleTriangle || state == CaromTableState::ReflectionShot;
    // Any other table state gets an empty list, and no random number is drawn for it.
    if (!spinFamily && !lineFamily) return moves;
    AgentNoiseMove first;
    // Spin shots turn to the first ball itself, the other two states to the computed aim point.
    first.CueRotationTarget = spinFamily ? primaryTargetBall : cueTarget;
    first.CueRotationOffset = RandomCueRotationOffset();
    first.ActionTime = RandomFlatActionTime();
    first.DelayBeforeAction = RandomFlatActionDelay();
    first.DirectRotate = true;
    moves.push_back(first);
    const int sweeps = RandomPreciseAimNoiseCount();
    for (int i = 0; i < sweeps; ++i) {
        AgentNoiseMove sweep;
        sweep.ActionTime = RandomNonFlatActionTime();
        sweep.DelayBeforeAction = RandomNonFlatActionDelay();
        // Spin shots alternate, starting with true: true, false, true. The other two states give
        // true except for the third sweep, where i is 2.
        sweep.RotateHelperToSecondaryBall = spinFamily ? i % 2 == 0 : i != 2;
        moves.push_back(sweep);
    }
    return moves;
}

std::vector<AgentNoiseMove> PocketlessAgentBehaviour::GenerateThreeCushionNoiseMovement(Vector3 cueTarget) {
    std::vector<AgentNoiseMove> moves;
    // Drawn before the values of the first move, while the carom list draws its count after them.
    const int sweeps = RandomThreeCushionNoiseCount();
    AgentNoiseMove first;
    first.CueRotationTarget = cueTarget;
    first.CueRotationOffset = RandomCueRotationOffset();
    first.ActionTime = RandomFlatActionTime();
    // Takes the long delay, 1 to 2, where the carom list starts with 0.3 to 0.7.
    first.DelayBeforeAction = RandomNonFlatActionDelay();
    first.DirectRotate = true;
    moves.push_back(first);
    for (int i = 0; i < sweeps; ++i) {
        AgentNoiseMove sweep;
        sweep.ActionTime = RandomNonFlatActionTime();
        sweep.DelayBeforeAction = RandomNonFlatActionDelay();
        sweep.RotateHelperToSecondaryBall = true;
        moves.push_back(sweep);
    }
    return moves;
}

} // namespace Quendra
