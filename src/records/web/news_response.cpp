/*
 * Wraps the list of news items as a reply and names its JSON key.
 */
#include "records/web/news_response.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// Takes the vector by value and moves it, so an lvalue argument is copied once.
NewsResponse::NewsResponse(std::vector<QuendraService::NewsItemData> newsItems) : NewsItems(std::move(newsItems)) {}

const Quendra::JsonRecordInfo& NewsResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<NewsResponse>("QuendraService.NewsResponse",
                                                               JsonField("NewsItems", &NewsResponse::NewsItems));
    return info;
}

} // namespace QuendraService
