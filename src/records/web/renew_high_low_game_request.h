#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "MiniGames/renewhighlowgame/".
struct RenewHighLowGameRequest {
    std::int32_t PacketIndex = 0;

    RenewHighLowGameRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
