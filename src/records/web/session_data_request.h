#pragma once
#include "platform/json/guid.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Base of the session records: the login session they belong to.
struct SessionDataRequest {
    Quendra::Guid SessionDataId;

    SessionDataRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
