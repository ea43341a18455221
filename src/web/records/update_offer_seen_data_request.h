#pragma once
#include "web/records/last_offer_state.h"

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

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
