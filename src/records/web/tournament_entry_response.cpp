#include "records/web/tournament_entry_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& TournamentEntryResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<TournamentEntryResponse>(
        "QuendraService.TournamentEntryResponse", JsonField("SpentChips", &TournamentEntryResponse::SpentChips),
        JsonField("SpentGolds", &TournamentEntryResponse::SpentGolds),
        JsonField("UserProgress", &TournamentEntryResponse::UserProgress));
    return info;
}

} // namespace QuendraService
