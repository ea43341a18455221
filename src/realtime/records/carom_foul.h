#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a carom or three-cushion shot. Values from the peer outside the members are kept unchanged.
enum class CaromFoul : std::int32_t {
    NoFoul = 0,
    OpponentCueBallHit = 1,
    JumpOffTable = 2,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(CaromFoul) {
    return std::to_array<Quendra::JsonEnumEntry<CaromFoul>>({
        {CaromFoul::NoFoul, "NoFoul"},
        {CaromFoul::OpponentCueBallHit, "OpponentCueBallHit"},
        {CaromFoul::JumpOffTable, "JumpOffTable"},
    });
}

} // namespace QuendraNetwork
