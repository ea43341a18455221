#pragma once
#include "records/web/user_tournament_progress_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "Tournament/SkipRound".
struct SkipRoundResponse {
    std::int64_t FinalChips = 0;
    std::int64_t FinalGolds = 0;
    std::optional<QuendraService::UserTournamentProgressData> UserProgress;

    SkipRoundResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
