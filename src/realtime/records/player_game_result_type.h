#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// The current player's result once a shot decided the game. Values from the peer outside the members are kept unchanged.
enum class PlayerGameResultType : std::int32_t {
    Win = 0,
    Lost = 1,
    NoResult = 2,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(PlayerGameResultType) {
    return std::to_array<Quendra::JsonEnumEntry<PlayerGameResultType>>({
        {PlayerGameResultType::Win, "Win"},
        {PlayerGameResultType::Lost, "Lost"},
        {PlayerGameResultType::NoResult, "NoResult"},
    });
}

} // namespace QuendraNetwork
