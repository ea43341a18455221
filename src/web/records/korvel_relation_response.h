#pragma once
#include "web/records/korvel_relation_data.h"

#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's relations after a relation call.
struct KorvelRelationResponse {
    std::vector<QuendraService::KorvelRelationData> KorvelRelationItems;

    KorvelRelationResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
