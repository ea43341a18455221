#pragma once
#include "records/web/last_offer_state.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "Items/UpdateOfferSeenData".
struct UpdateOfferSeenDataRequest {
    std::string OfferId;
    QuendraService::LastOfferState LastOfferState{};

    UpdateOfferSeenDataRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
