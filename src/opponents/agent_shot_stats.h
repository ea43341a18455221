#pragma once
#include <optional>
#include <vector>
#include "opponents/agent_target_data.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace Quendra {

// The computer shot being prepared: the rotations of its cue turn and the candidate targets, best first.
struct AgentShotStats {
    Quaternion TargetCueRotation = Quaternion::Identity();
    Quaternion InitialCueRotation = Quaternion::Identity();
    Quaternion PreAimRotation = Quaternion::Identity();
    std::vector<AgentTargetData> Targets;
    // Set when no ball it may hit is in sight: the flat direction of a one-cushion escape.
    std::optional<Vector3> KickDirection;
};

} // namespace Quendra
