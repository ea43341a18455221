#include "records/web/continue_tournament_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ContinueTournamentResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ContinueTournamentResponse>(
        "QuendraService.ContinueTournamentResponse", JsonField("Golds", &ContinueTournamentResponse::Golds),
        JsonField("UserProgress", &ContinueTournamentResponse::UserProgress));
    return info;
}

} // namespace QuendraService
