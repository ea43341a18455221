#pragma once
#include "records/web/high_low_game_state.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of every high-low route.
struct HighLowGameResponse {
    std::int32_t BallId = 0;
    std::optional<std::int32_t> LastCompletedStepIndex;
    std::int32_t FinalChips = 0;
    std::int32_t FinalGold = 0;
    QuendraService::HighLowGameState GameState{};

    HighLowGameResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
