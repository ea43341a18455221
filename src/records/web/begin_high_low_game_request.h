#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "MiniGames/beginhighlowgame/".
struct BeginHighLowGameRequest {
    std::int32_t PacketIndex = 0;
    bool IsAdsRequest = false;

    BeginHighLowGameRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
