#pragma once
#include "platform/json/guid.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "MiniGames/luckyspin".
struct LuckySpinResponse {
    std::int32_t FinalGold = 0;
    std::int32_t FinalChips = 0;
    Quendra::Guid SpinItemId;

    LuckySpinResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
