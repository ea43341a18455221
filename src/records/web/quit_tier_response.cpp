/*
 * Describes a reply made of one nested progress record, held as an optional so the reply can exist
 * without it.
 */
#include "records/web/quit_tier_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& QuitTierResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<QuitTierResponse>(
        "QuendraService.QuitTierResponse", JsonField("UserProgress", &QuitTierResponse::UserProgress));
    return info;
}

} // namespace QuendraService
