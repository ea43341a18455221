#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The key of a challenge set.
enum class ChallengeItemType : std::uint8_t {
    Practice = 0,
    Zuhmel = 1,
    Quorlin = 2,
    Korvel = 3,
    Snooker = 4,
    Carom = 5,
    ThreeCushion = 6,
    VersusAI = 100,
    ChallengeItemTypeMax = 101,
};

// The members of ChallengeItemType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ChallengeItemType) {
    return std::to_array<Quendra::JsonEnumEntry<ChallengeItemType>>({
        {ChallengeItemType::Practice, "Practice"},
        {ChallengeItemType::Zuhmel, "Zuhmel"},
        {ChallengeItemType::Quorlin, "Quorlin"},
        {ChallengeItemType::Korvel, "Korvel"},
        {ChallengeItemType::Snooker, "Snooker"},
        {ChallengeItemType::Carom, "Carom"},
        {ChallengeItemType::ThreeCushion, "ThreeCushion"},
        {ChallengeItemType::VersusAI, "VersusAI"},
        {ChallengeItemType::ChallengeItemTypeMax, "ChallengeItemTypeMax"},
    });
}

} // namespace QuendraService
