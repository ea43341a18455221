#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// The three carom balls. Values from the peer outside the members are kept unchanged.
enum class CaromBallType : std::int32_t {
    White = 0,
    Yellow = 1,
    Red = 2,
    None = 3,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(CaromBallType) {
    return std::to_array<Quendra::JsonEnumEntry<CaromBallType>>({
        {CaromBallType::White, "White"},
        {CaromBallType::Yellow, "Yellow"},
        {CaromBallType::Red, "Red"},
        {CaromBallType::None, "None"},
    });
}

} // namespace QuendraNetwork
