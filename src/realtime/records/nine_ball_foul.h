#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a nine-ball shot. Values from the peer outside the members are kept unchanged.
enum class NineBallFoul : std::int32_t {
    NoFoul = 0,
    HitNone = 1,
    HitRailBreak = 2,
    HitRailNone = 3,
    CueBallPocketed = 4,
    JumpOffTable = 5,
    WrongBallFirst = 6,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(NineBallFoul) {
    return std::to_array<Quendra::JsonEnumEntry<NineBallFoul>>({
        {NineBallFoul::NoFoul, "NoFoul"},
        {NineBallFoul::HitNone, "HitNone"},
        {NineBallFoul::HitRailBreak, "HitRailBreak"},
        {NineBallFoul::HitRailNone, "HitRailNone"},
        {NineBallFoul::CueBallPocketed, "CueBallPocketed"},
        {NineBallFoul::JumpOffTable, "JumpOffTable"},
        {NineBallFoul::WrongBallFirst, "WrongBallFirst"},
    });
}

} // namespace QuendraNetwork
