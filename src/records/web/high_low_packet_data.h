#pragma once
#include "records/web/high_low_packet_step_data.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One high-low bet packet.
struct HighLowPacketData {
    std::int32_t Index = 0;
    QuendraService::PriceType EntryPriceType{};
    std::int32_t EntryPrice = 0;
    QuendraService::PriceType RenewPriceType{};
    std::int32_t RenewPrice = 0;
    std::optional<std::vector<QuendraService::HighLowPacketStepData>> HighLowPacketSteps;

    HighLowPacketData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
