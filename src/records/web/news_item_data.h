#pragma once
#include "platform/json/date_time.h"

#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
