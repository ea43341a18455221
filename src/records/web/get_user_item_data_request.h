#pragma once
#include "records/web/item_class_type.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService::Request {

// Body of "Items/GetUserItems".
struct GetUserItemDataRequest {
    std::optional<std::vector<QuendraService::ItemClassType>> ItemClassTypeList;

    GetUserItemDataRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService::Request
