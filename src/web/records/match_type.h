#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The kind of match being played.
enum class MatchType : std::int32_t {
    Normal = 0,
    Tournament = 1,
    Practice = 2,
    Friendly = 3,
    Challenge = 4,
    NormalRound = 5,
    Tutorial = 6,
    SoloChallenge = 7,
    VersusAI = 8,
    Hotseat = 9,
};

// The members of MatchType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(MatchType) {
    return std::to_array<Quendra::JsonEnumEntry<MatchType>>({
        {MatchType::Normal, "Normal"},
        {MatchType::Tournament, "Tournament"},
        {MatchType::Practice, "Practice"},
        {MatchType::Friendly, "Friendly"},
        {MatchType::Challenge, "Challenge"},
        {MatchType::NormalRound, "NormalRound"},
        {MatchType::Tutorial, "Tutorial"},
        {MatchType::SoloChallenge, "SoloChallenge"},
        {MatchType::VersusAI, "VersusAI"},
        {MatchType::Hotseat, "Hotseat"},
    });
}

} // namespace QuendraService
