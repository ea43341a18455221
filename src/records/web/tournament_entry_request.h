#pragma once
#include "records/web/game_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "Tournament/Entry".
struct TournamentEntryRequest {
    QuendraService::GameType GameType{};
    std::uint8_t TierIndex = 0;

    TournamentEntryRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
