#pragma once
#include "records/web/high_low_packet_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// High-low configuration.
struct HighLowData {
    std::vector<QuendraService::HighLowPacketData> HighLowPackets;
    std::int32_t CashOutInterval = 0;

    HighLowData() = default;

    // The reward step of packet reached after the correct guess lastCompletedStepIndex (counted from 0, none
    // before the first): every CashOutInterval correct guesses reach the next step. A non-positive interval
    // gives the first step and a run past the last step gives the last; null when the packet has no steps.
    const QuendraService::HighLowPacketStepData* GetReachedRewardStep(
        const QuendraService::HighLowPacketData& packet, std::optional<std::int32_t> lastCompletedStepIndex) const;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
