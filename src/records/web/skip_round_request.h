#pragma once
#include "records/web/game_type.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "Tournament/SkipRound".
struct SkipRoundRequest {
    QuendraService::GameType GameType{};

    SkipRoundRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
