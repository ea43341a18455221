/*
 * Builds the news request, whose only content is the language, and names its key.
 */
#include "records/web/news_request.h"

#include "platform/json/json.h"

namespace QuendraService {

// Explicit in the header, so a bare LanguageSetting never converts silently.
NewsRequest::NewsRequest(QuendraService::LanguageSetting language) : Language(language) {}

const Quendra::JsonRecordInfo& NewsRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<NewsRequest>("QuendraService.NewsRequest", JsonField("Language", &NewsRequest::Language));
    return info;
}

} // namespace QuendraService
