#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Penalty class of a snooker foul; the number is the penalty in points. Values from the peer outside the members are kept unchanged.
enum class SnookerPenaltyType : std::int32_t {
    None = 0,
    Default = 4,
    Blue = 5,
    Pink = 6,
    Black = 7,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(SnookerPenaltyType) {
    return std::to_array<Quendra::JsonEnumEntry<SnookerPenaltyType>>({
        {SnookerPenaltyType::None, "None"},
        {SnookerPenaltyType::Default, "Default"},
        {SnookerPenaltyType::Blue, "Blue"},
        {SnookerPenaltyType::Pink, "Pink"},
        {SnookerPenaltyType::Black, "Black"},
    });
}

} // namespace QuendraNetwork
