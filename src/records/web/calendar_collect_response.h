/*
 * Carries the outcome of collecting one calendar day together with the balances.
 */
#pragma once
#include "platform/json/time_span.h"
#include "records/web/calendar_reward_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The calendar day collected.
struct CalendarCollectResponse {
    std::optional<QuendraService::CalendarRewardData> CalendarRewardItemData;
    // One byte, so 255 is the highest index it holds.
    std::uint8_t StreakIndex = 0;
    Quendra::TimeSpan RemainingTime;
    // 64 bits wide, so assigning it to the 32-bit FinalChips of BaseTransactionResponse can lose
    // the upper part.
    std::int64_t FinalChips = 0;
    std::int64_t FinalGold = 0;

    CalendarCollectResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
