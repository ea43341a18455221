#pragma once
#include "platform/json/guid.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "MiniGames/luckyspin".
struct LuckySpinRequest {
    Quendra::Guid LuckySpinPackId;
    bool isAdsRequest = false;

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    LuckySpinRequest() = default;
    // Every member in declaration order.
    LuckySpinRequest(Quendra::Guid luckySpinPackId, bool isAdsRequest);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
