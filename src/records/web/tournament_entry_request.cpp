#include "records/web/tournament_entry_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& TournamentEntryRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<TournamentEntryRequest>(
        "QuendraService.TournamentEntryRequest", JsonField("GameType", &TournamentEntryRequest::GameType),
        JsonField("TierIndex", &TournamentEntryRequest::TierIndex));
    return info;
}

} // namespace QuendraService
