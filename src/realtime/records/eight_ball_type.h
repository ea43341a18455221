#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Ball group of eight-ball. Values from the peer outside the members are kept unchanged.
enum class EightBallType : std::int32_t {
    None = 0,
    Solids = 1,
    Stripes = 2,
    Ball_8 = 3,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(EightBallType) {
    return std::to_array<Quendra::JsonEnumEntry<EightBallType>>({
        {EightBallType::None, "None"},
        {EightBallType::Solids, "Solids"},
        {EightBallType::Stripes, "Stripes"},
        {EightBallType::Ball_8, "Ball_8"},
    });
}

} // namespace QuendraNetwork
