#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The stake of a match; packed with the game type into MatchRequest.MatchFlag.
enum class Bet : std::int32_t {
    Casual = 0,
    Ranked = 1,
    BetMax = 2,
};

// The members of Bet by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(Bet) {
    return std::to_array<Quendra::JsonEnumEntry<Bet>>({
        {Bet::Casual, "Casual"},
        {Bet::Ranked, "Ranked"},
        {Bet::BetMax, "BetMax"},
    });
}

} // namespace QuendraService
