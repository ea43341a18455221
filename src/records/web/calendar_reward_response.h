/*
 * Carries the whole calendar as a list of days plus the player's streak and a time span.
 */
#pragma once
#include "platform/json/time_span.h"
#include "records/web/calendar_reward_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The daily reward calendar.
struct CalendarRewardResponse {
    // No list and a list with no days are two different states.
    std::optional<std::vector<QuendraService::CalendarRewardData>> CalendarItemPerDays;
    // Test for a value before reading; a streak of 0 is not the same as none.
    std::optional<std::uint8_t> DayStreak;
    std::optional<Quendra::TimeSpan> RemainingTime;

    CalendarRewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
