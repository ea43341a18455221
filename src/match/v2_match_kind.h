#pragma once
#include <cstdint>

namespace Quendra {

// The kind of a match as the set-up sees it: one value decides the players, the states and whether
// a peer takes part. Every online match type (normal, friendly, tournament...) is Online.
enum class V2MatchKind : std::uint8_t { Online, Practice, SoloChallenge, Tutorial, VersusAI, Hotseat };

} // namespace Quendra
