#pragma once

namespace Quendra {

// How strong a computer opponent plays.
enum class AgentDifficultyType { Easy = 0, Medium = 1, Hard = 2, AgentDifficultyTypeMax = 3 };

} // namespace Quendra
