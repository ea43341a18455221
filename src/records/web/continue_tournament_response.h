#pragma once
#include "records/web/user_tournament_progress_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Tournament continuation reply of the interface.
struct ContinueTournamentResponse {
    std::int64_t Golds = 0;
    std::optional<QuendraService::UserTournamentProgressData> UserProgress;

    ContinueTournamentResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
