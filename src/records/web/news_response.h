#pragma once
#include "records/web/news_item_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/getnewsdata".
struct NewsResponse {
    std::vector<QuendraService::NewsItemData> NewsItems;

    NewsResponse() = default;
    // Every member in declaration order.
    explicit NewsResponse(std::vector<QuendraService::NewsItemData> newsItems);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
