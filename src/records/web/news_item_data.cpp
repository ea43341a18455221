/*
 * Names the JSON keys of a single news item.
 */
#include "records/web/news_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& NewsItemData::JsonInfo() {
    using Quendra::JsonField;
    // Url and AndroidUrl are separate keys with separate members; nothing here falls back from one
    // to the other when either is empty.
    static const auto info = Quendra::JsonRecord<NewsItemData>(
        "QuendraService.NewsItemData", JsonField("Name", &NewsItemData::Name), JsonField("Url", &NewsItemData::Url),
        JsonField("AndroidUrl", &NewsItemData::AndroidUrl), JsonField("Title", &NewsItemData::Title),
        JsonField("Description", &NewsItemData::Description), JsonField("InsertDate", &NewsItemData::InsertDate));
    return info;
}

} // namespace QuendraService
