#pragma once
#include "platform/json/date_time.h"

#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One news item.
struct NewsItemData {
    std::string Name;
    std::string Url;
    std::string AndroidUrl;
    std::string Title;
    std::string Description;
    Quendra::DateTime InsertDate;

    NewsItemData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
