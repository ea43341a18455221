#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The outcome of a game (no member has the value 2).
enum class GameResultType : std::int32_t {
    Player1Win = 0,
    Player2Win = 1,
    Undefined = 3,
};

// The members of GameResultType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(GameResultType) {
    return std::to_array<Quendra::JsonEnumEntry<GameResultType>>({
        {GameResultType::Player1Win, "Player1Win"},
        {GameResultType::Player2Win, "Player2Win"},
        {GameResultType::Undefined, "Undefined"},
    });
}

} // namespace QuendraService
