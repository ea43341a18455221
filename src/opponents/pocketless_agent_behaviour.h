#pragma once
#include <vector>
#include "platform/core/vector3.h"

namespace Quendra {

class Random;
class V2CaromBall;

// Shot families of the carom agent's plan.
enum class CaromTableState : int { SimpleTriangle = 0, ReflectionShot = 1, SpinShot = 2, SnakeShot = 3 };
enum class ActionTime : int { Standard = 0, Precise = 1 };

// One cue movement a posing computer plays before its shot: a turn towards a point or a sweep of the aim.
struct AgentNoiseMove {
    Vector3 CueRotationTarget;
    float CueRotationOffset = 0.0f;
    float ActionTime = 0.0f;
    float DelayBeforeAction = 0.0f;
    bool DirectRotate = false;
    bool RotateHelperToSecondaryBall = false;
};

// The random timings of the noise moves and the lists built from them; every read draws anew.
class PocketlessAgentBehaviour {
public:
    explicit PocketlessAgentBehaviour(Random& random) : mRandom(random) {}

    float RandomFlatActionTime();
    float RandomNonFlatActionTime();
    float RandomFlatActionDelay();
    float RandomNonFlatActionDelay();
    float RandomCueRotationOffset();
    int RandomPreciseAimNoiseCount();
    int RandomThreeCushionNoiseCount();

    // An unknown table state gives an empty list.
    std::vector<AgentNoiseMove> GenerateCaromNoiseMovement(CaromTableState state, Vector3 cueTarget,
                                                           Vector3 primaryTargetBall);
    std::vector<AgentNoiseMove> GenerateThreeCushionNoiseMovement(Vector3 cueTarget);

private:
    Random& mRandom;
};

} // namespace Quendra
