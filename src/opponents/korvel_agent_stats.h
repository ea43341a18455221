#pragma once
#include <array>
#include "match/agent_difficulty_type.h"

namespace Quendra {

// The parameters of a computer opponent: aim and turn speeds, cast radius, largest cut, think time,
// power range, draw chance and difficulty.
struct KorvelAgentStats {
    float CueAimSpeed = 0.0f;
    float CueRotationSpeed = 0.0f;
    float SphereCastRadius = 0.0f;
    float HitConeApexAngle = 0.0f;
    std::array<float, 2> ActionDelayInterval{};
    std::array<int, 2> PowerInterval{};
    float SpinChance = 0.0f;
    AgentDifficultyType Difficulty = AgentDifficultyType::Easy;

    KorvelAgentStats() = default;
    KorvelAgentStats(float cueAimSpeed, float cueRotationSpeed, float sphereCastRadius, float hitConeApexAngle,
                     std::array<float, 2> actionDelayInterval, std::array<int, 2> powerInterval, float spinChance,
                     AgentDifficultyType difficulty)
        : CueAimSpeed(cueAimSpeed),
          CueRotationSpeed(cueRotationSpeed),
          SphereCastRadius(sphereCastRadius),
          HitConeApexAngle(hitConeApexAngle),
          ActionDelayInterval(actionDelayInterval),
          PowerInterval(powerInterval),
          SpinChance(spinChance),
          Difficulty(difficulty) {}
};

} // namespace Quendra
