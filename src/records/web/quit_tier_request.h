#pragma once
#include "records/web/game_type.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "Tournament/QuitTier".
struct QuitTierRequest {
    QuendraService::GameType GameType{};

    QuitTierRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
