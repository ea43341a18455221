#pragma once
#include "records/web/korvel_relation_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's relations after a relation call.
struct KorvelRelationResponse {
    std::vector<QuendraService::KorvelRelationData> KorvelRelationItems;

    KorvelRelationResponse() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
