#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// State of a high-low game.
enum class HighLowGameState : std::int32_t {
    Start = 0,
    StartAgain = 1,
    Victory = 2,
    Defeat = 3,
    Jackpot = 4,
    CashedOut = 5,
    SpinAgain = 6,
    HighLowGameStateMax = 7,
};

// The members of HighLowGameState by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(HighLowGameState) {
    return std::to_array<Quendra::JsonEnumEntry<HighLowGameState>>({
        {HighLowGameState::Start, "Start"},
        {HighLowGameState::StartAgain, "StartAgain"},
        {HighLowGameState::Victory, "Victory"},
        {HighLowGameState::Defeat, "Defeat"},
        {HighLowGameState::Jackpot, "Jackpot"},
        {HighLowGameState::CashedOut, "CashedOut"},
        {HighLowGameState::SpinAgain, "SpinAgain"},
        {HighLowGameState::HighLowGameStateMax, "HighLowGameStateMax"},
    });
}

} // namespace QuendraService
