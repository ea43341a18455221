#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a snooker turn. Values from the peer outside the members are kept unchanged.
enum class SnookerFoulType : std::int32_t {
    NoFoul = 0,
    TimeUp = 1,
    HitNone = 2,
    HitWrong = 3,
    WrongPocketed = 4,
    OtherJumpOff = 5,
    CueBallPocketed = 6,
    CueBallJumpOff = 7,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(SnookerFoulType) {
    return std::to_array<Quendra::JsonEnumEntry<SnookerFoulType>>({
        {SnookerFoulType::NoFoul, "NoFoul"},
        {SnookerFoulType::TimeUp, "TimeUp"},
        {SnookerFoulType::HitNone, "HitNone"},
        {SnookerFoulType::HitWrong, "HitWrong"},
        {SnookerFoulType::WrongPocketed, "WrongPocketed"},
        {SnookerFoulType::OtherJumpOff, "OtherJumpOff"},
        {SnookerFoulType::CueBallPocketed, "CueBallPocketed"},
        {SnookerFoulType::CueBallJumpOff, "CueBallJumpOff"},
    });
}

} // namespace QuendraNetwork
