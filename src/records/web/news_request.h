#pragma once
#include "records/web/language_setting.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/getnewsdata".
struct NewsRequest {
    QuendraService::LanguageSetting Language{};

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    NewsRequest() = default;
    // Every member in declaration order.
    explicit NewsRequest(QuendraService::LanguageSetting language);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
