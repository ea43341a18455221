#include "records/web/skip_round_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SkipRoundResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<SkipRoundResponse>(
        "QuendraService.SkipRoundResponse", JsonField("FinalChips", &SkipRoundResponse::FinalChips),
        JsonField("FinalGolds", &SkipRoundResponse::FinalGolds),
        JsonField("UserProgress", &SkipRoundResponse::UserProgress));
    return info;
}

} // namespace QuendraService
