#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which trophy.
#define QUENDRA_TROPHY_TYPE_MEMBERS(X) \
    X(OneHundredMatchMedal, 0)         \
    X(Level10Medal, 1)                 \
    X(Level20Medal, 2)                 \
    X(Level50Medal, 3)                 \
    X(RookieDivision, 5)               \
    X(BronzeDivision, 6)               \
    X(SilverDivision, 7)               \
    X(GoldDivision, 8)                 \
    X(EmeraldDivision, 9)              \
    X(DiamondDivision, 10)             \
    X(KorvelDivision, 11)              \
    X(MasterDivision, 12)              \
    X(LegendDivision, 13)              \
    X(ZuhmelComplete, 17)              \
    X(QuorlinComplete, 21)             \
    X(RankedChampion, 22)              \
    X(KorvelComplete, 26)              \
    X(Season1KorvelPassTrophy, 27)     \
    X(Season1Rank5Trophy, 28)          \
    X(Season1Rank25Trophy, 29)         \
    X(Season1Rank50Trophy, 30)         \
    X(Season1Rank75Trophy, 31)         \
    X(Season1Rank100Trophy, 32)        \
    X(Season1Rank100PlusTrophy, 33)
enum class TrophyType : std::int32_t { QUENDRA_TROPHY_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of TrophyType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(TrophyType, QUENDRA_TROPHY_TYPE_MEMBERS)
#undef QUENDRA_TROPHY_TYPE_MEMBERS

} // namespace QuendraService
