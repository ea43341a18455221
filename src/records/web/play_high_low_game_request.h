#pragma once
#include "records/web/high_low_guess_type.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "MiniGames/playhighlowgame/".
struct PlayHighLowGameRequest {
    QuendraService::HighLowGuessType Guess{};

    PlayHighLowGameRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
