#pragma once
#include "records/web/game_type.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Tournament continuation of the interface.
struct ContinueTournamentRequest {
    QuendraService::GameType GameType{};

    ContinueTournamentRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
