#pragma once
#include "records/web/high_low_data.h"
#include "records/web/lucky_spin_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Lucky-spin and high-low configuration of the login reply.
struct MiniGamesData {
    std::optional<QuendraService::LuckySpinData> LuckySpinData;
    std::optional<QuendraService::HighLowData> HighLowData;

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    MiniGamesData() = default;
    // Every member in declaration order.
    MiniGamesData(std::optional<QuendraService::LuckySpinData> luckySpinData,
                  std::optional<QuendraService::HighLowData> highLowData);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
