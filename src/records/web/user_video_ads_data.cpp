/*
 * Describes a player's video counter for JSON; the remaining count and the cooldown end are
 * separate members, and nothing here derives one from the other.
 */
#include "records/web/user_video_ads_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UserVideoAdsData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UserVideoAdsData>(
        "QuendraService.UserVideoAdsData", JsonField("AdType", &UserVideoAdsData::AdType),
        JsonField("VideoAdLimitType", &UserVideoAdsData::VideoAdLimitType),
        JsonField("CountRemaining", &UserVideoAdsData::CountRemaining),
        JsonField("CoolsDownAt", &UserVideoAdsData::CoolsDownAt));
    return info;
}

} // namespace QuendraService
