/*
 * Describes a body with one key, whose member is a plain enum that starts at 0 and so cannot
 * express "not set".
 */
#include "records/web/quit_tier_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& QuitTierRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<QuitTierRequest>("QuendraService.QuitTierRequest",
                                                                  JsonField("GameType", &QuitTierRequest::GameType));
    return info;
}

} // namespace QuendraService
