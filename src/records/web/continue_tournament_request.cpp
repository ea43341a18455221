#include "records/web/continue_tournament_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ContinueTournamentRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ContinueTournamentRequest>(
        "QuendraService.ContinueTournamentRequest", JsonField("GameType", &ContinueTournamentRequest::GameType));
    return info;
}

} // namespace QuendraService
