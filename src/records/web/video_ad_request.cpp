/*
 * Describes the reward claim for JSON; the item id is optional, so a claim can name a placement
 * without an item.
 */
#include "records/web/video_ad_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<VideoAdRequest>("QuendraService.VideoAdRequest", JsonField("Type", &VideoAdRequest::Type),
                                            JsonField("ItemId", &VideoAdRequest::ItemId));
    return info;
}

} // namespace QuendraService
