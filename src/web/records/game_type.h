#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The game played on the table.
enum class GameType : std::int32_t {
    EightBall = 0,
    Snooker = 1,
    Carom = 2,
    NineBall = 3,
    ThreeCushion = 4,
    PowerSnooker = 5,
    // Not a table: "every game type" in the statistics requests.
    GameTypeMax = 6,
};

// The members of GameType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(GameType) {
    return std::to_array<Quendra::JsonEnumEntry<GameType>>({
        {GameType::EightBall, "EightBall"},
        {GameType::Snooker, "Snooker"},
        {GameType::Carom, "Carom"},
        {GameType::NineBall, "NineBall"},
        {GameType::ThreeCushion, "ThreeCushion"},
        {GameType::PowerSnooker, "PowerSnooker"},
        {GameType::GameTypeMax, "GameTypeMax"},
    });
}

} // namespace QuendraService
