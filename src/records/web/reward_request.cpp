/*
 * Describes one string key; a plain string cannot tell null from empty by itself, which is why the
 * record also carries JsonNullMembers.
 */
#include "records/web/reward_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& RewardRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<RewardRequest>("QuendraService.RewardRequest",
                                                                JsonField("RewardId", &RewardRequest::RewardId));
    return info;
}

} // namespace QuendraService
