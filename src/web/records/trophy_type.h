/*
 * Identifies trophies by fixed numbers and pairs each number with its name for the JSON layer. The
 * members fall into runs with unused numbers between them, such as 14 to 16 and 23 to 25, so a
 * number has to be looked up in the table instead of being tested against the first and last
 * member.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which trophy.
enum class TrophyType : std::int32_t {
    // A zero-initialised TrophyType equals this medal, so zero cannot also stand for "no trophy".
    OneHundredMatchMedal = 0,
    Level10Medal = 1,
    Level20Medal = 2,
    Level50Medal = 3,
    // The division members run without a gap from 5 to 13; the number 4 before them belongs to no
    // member.
    RookieDivision = 5,
    BronzeDivision = 6,
    SilverDivision = 7,
    GoldDivision = 8,
    EmeraldDivision = 9,
    DiamondDivision = 10,
    KorvelDivision = 11,
    MasterDivision = 12,
    LegendDivision = 13,
    ZuhmelComplete = 17,
    QuorlinComplete = 21,
    RankedChampion = 22,
    KorvelComplete = 26,
    Season1KorvelPassTrophy = 27,
    // The number in these names is not the value: Season1Rank5Trophy is 28 and
    // Season1Rank100Trophy is 32.
    Season1Rank5Trophy = 28,
    Season1Rank25Trophy = 29,
    Season1Rank50Trophy = 30,
    Season1Rank75Trophy = 31,
    Season1Rank100Trophy = 32,
    Season1Rank100PlusTrophy = 33,
};

// The members of TrophyType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(TrophyType) {
    // The names are separate string literals, so renaming an enumerator leaves its JSON name
    // unchanged until the row is edited as well.
    return std::to_array<Quendra::JsonEnumEntry<TrophyType>>({
        {TrophyType::OneHundredMatchMedal, "OneHundredMatchMedal"},
        {TrophyType::Level10Medal, "Level10Medal"},
        {TrophyType::Level20Medal, "Level20Medal"},
        {TrophyType::Level50Medal, "Level50Medal"},
        {TrophyType::RookieDivision, "RookieDivision"},
        {TrophyType::BronzeDivision, "BronzeDivision"},
        {TrophyType::SilverDivision, "SilverDivision"},
        {TrophyType::GoldDivision, "GoldDivision"},
        {TrophyType::EmeraldDivision, "EmeraldDivision"},
        {TrophyType::DiamondDivision, "DiamondDivision"},
        {TrophyType::KorvelDivision, "KorvelDivision"},
        {TrophyType::MasterDivision, "MasterDivision"},
        {TrophyType::LegendDivision, "LegendDivision"},
        {TrophyType::ZuhmelComplete, "ZuhmelComplete"},
        {TrophyType::QuorlinComplete, "QuorlinComplete"},
        {TrophyType::RankedChampion, "RankedChampion"},
        {TrophyType::KorvelComplete, "KorvelComplete"},
        {TrophyType::Season1KorvelPassTrophy, "Season1KorvelPassTrophy"},
        {TrophyType::Season1Rank5Trophy, "Season1Rank5Trophy"},
        {TrophyType::Season1Rank25Trophy, "Season1Rank25Trophy"},
        {TrophyType::Season1Rank50Trophy, "Season1Rank50Trophy"},
        {TrophyType::Season1Rank75Trophy, "Season1Rank75Trophy"},
        {TrophyType::Season1Rank100Trophy, "Season1Rank100Trophy"},
        {TrophyType::Season1Rank100PlusTrophy, "Season1Rank100PlusTrophy"},
    });
}

} // namespace QuendraService
