#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The key of a challenge set.
#define QUENDRA_CHALLENGE_ITEM_TYPE_MEMBERS(X) \
    X(Practice, 0)                             \
    X(Zuhmel, 1)                               \
    X(Quorlin, 2)                              \
    X(Korvel, 3)                               \
    X(Snooker, 4)                              \
    X(Carom, 5)                                \
    X(ThreeCushion, 6)                         \
    X(VersusAI, 100)                           \
    X(ChallengeItemTypeMax, 101)
enum class ChallengeItemType : std::uint8_t { QUENDRA_CHALLENGE_ITEM_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ChallengeItemType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ChallengeItemType, QUENDRA_CHALLENGE_ITEM_TYPE_MEMBERS)
#undef QUENDRA_CHALLENGE_ITEM_TYPE_MEMBERS

} // namespace QuendraService
