#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Kind of a snooker ball; the number is also its value in points. Values from the peer outside the members are kept unchanged.
enum class SnookerBallType : std::int32_t {
    None = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
    Brown = 4,
    Blue = 5,
    Pink = 6,
    Black = 7,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(SnookerBallType) {
    return std::to_array<Quendra::JsonEnumEntry<SnookerBallType>>({
        {SnookerBallType::None, "None"},
        {SnookerBallType::Red, "Red"},
        {SnookerBallType::Yellow, "Yellow"},
        {SnookerBallType::Green, "Green"},
        {SnookerBallType::Brown, "Brown"},
        {SnookerBallType::Blue, "Blue"},
        {SnookerBallType::Pink, "Pink"},
        {SnookerBallType::Black, "Black"},
    });
}

} // namespace QuendraNetwork
