#pragma once
#include "records/web/user_tournament_progress_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "Tournament/QuitTier".
struct QuitTierResponse {
    std::optional<QuendraService::UserTournamentProgressData> UserProgress;

    QuitTierResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
