#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of an eight-ball shot. Values from the peer outside the members are kept unchanged.
enum class EightBallFoul : std::int32_t {
    NO_FAUL = 0,
    HIT_BALL8 = 1,
    HIT_OTHER = 2,
    HIT_NONE = 3,
    CUEBALL_POCKETED = 4,
    JUMP_OFF_TABLE = 5,
    HIT_RAIL_NONE = 6,
    HIT_RAIL_BREAK = 7,
    BREAK_FAUL = 8,
    BREAK_EIGHTBALL_POCKETED = 9,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(EightBallFoul) {
    return std::to_array<Quendra::JsonEnumEntry<EightBallFoul>>({
        {EightBallFoul::NO_FAUL, "NO_FAUL"},
        {EightBallFoul::HIT_BALL8, "HIT_BALL8"},
        {EightBallFoul::HIT_OTHER, "HIT_OTHER"},
        {EightBallFoul::HIT_NONE, "HIT_NONE"},
        {EightBallFoul::CUEBALL_POCKETED, "CUEBALL_POCKETED"},
        {EightBallFoul::JUMP_OFF_TABLE, "JUMP_OFF_TABLE"},
        {EightBallFoul::HIT_RAIL_NONE, "HIT_RAIL_NONE"},
        {EightBallFoul::HIT_RAIL_BREAK, "HIT_RAIL_BREAK"},
        {EightBallFoul::BREAK_FAUL, "BREAK_FAUL"},
        {EightBallFoul::BREAK_EIGHTBALL_POCKETED, "BREAK_EIGHTBALL_POCKETED"},
    });
}

} // namespace QuendraNetwork
