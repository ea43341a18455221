/*
 * Describes a placement's settings for JSON, passing limit, cooldown and value through as stored,
 * with no range check in this code.
 */
#include "records/web/video_ad_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<VideoAdData>(
        "QuendraService.VideoAdData", JsonField("Type", &VideoAdData::Type),
        JsonField("DailyLimit", &VideoAdData::DailyLimit), JsonField("Cooldown", &VideoAdData::Cooldown),
        JsonField("Value", &VideoAdData::Value));
    return info;
}

} // namespace QuendraService
