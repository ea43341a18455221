#pragma once
#include "records/web/user_tournament_progress_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "Tournament/Entry".
struct TournamentEntryResponse {
    std::optional<std::int32_t> SpentChips;
    std::optional<std::int32_t> SpentGolds;
    std::optional<QuendraService::UserTournamentProgressData> UserProgress;

    TournamentEntryResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
