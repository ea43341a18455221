#pragma once
#include "platform/json/guid.h"
#include "records/web/disconnect_type.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Report of a dropped realtime connection ("user/reportDisconnect").
struct DisconnectRequest {
    Quendra::Guid MatchId;
    QuendraService::DisconnectType Disconnect{};

    DisconnectRequest() = default;
    DisconnectRequest(Quendra::Guid matchId, QuendraService::DisconnectType disconnect)
        : MatchId(matchId), Disconnect(disconnect) {}

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
