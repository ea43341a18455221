#include "records/web/high_low_data.h"

#include "platform/json/json.h"

#include <algorithm>
#include <cstddef>

namespace QuendraService {

const Quendra::JsonRecordInfo& HighLowData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<HighLowData>(
        "QuendraService.HighLowData", JsonField("HighLowPackets", &HighLowData::HighLowPackets),
        JsonField("CashOutInterval", &HighLowData::CashOutInterval));
    return info;
}

const HighLowPacketStepData* HighLowData::GetReachedRewardStep(
    const HighLowPacketData& packet, std::optional<std::int32_t> lastCompletedStepIndex) const {
    if (!packet.HighLowPacketSteps || packet.HighLowPacketSteps->empty()) return nullptr;
    const auto& steps = *packet.HighLowPacketSteps;
    // 64-bit so that the largest index plus one cannot overflow.
    const std::int64_t completed = lastCompletedStepIndex ? std::int64_t{*lastCompletedStepIndex} + 1 : 0;
    if (CashOutInterval <= 0 || completed < CashOutInterval) return &steps.front();
    const std::int64_t index = completed / CashOutInterval - 1;
    return &steps[static_cast<std::size_t>(std::min<std::int64_t>(index, static_cast<std::int64_t>(steps.size()) - 1))];
}

} // namespace QuendraService
