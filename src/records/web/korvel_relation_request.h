#pragma once
#include "records/web/korvel_relation_type.h"
#include "records/web/relation_request_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "korvelrelation/updaterelation/".
struct KorvelRelationRequest {
    std::string RelationUserId;
    QuendraService::KorvelRelationType RelationStatus{};
    QuendraService::RelationRequestType RequestType{};

    KorvelRelationRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
