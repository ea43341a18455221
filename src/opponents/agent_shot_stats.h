#pragma once
#include <vector>
#include "opponents/agent_target_data.h"
#include "platform/core/quaternion.h"

namespace Quendra {

// The computer shot being prepared: the rotations of its cue turn and the candidate targets, best first.
struct AgentShotStats {
    Quaternion TargetCueRotation = Quaternion::Identity();
    Quaternion InitialCueRotation = Quaternion::Identity();
    Quaternion PreAimRotation = Quaternion::Identity();
    std::vector<AgentTargetData> Targets;
};

} // namespace Quendra
