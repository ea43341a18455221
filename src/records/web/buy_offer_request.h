#pragma once
#include "records/web/transaction_origin.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "items/BuyOffer/".
struct BuyOfferRequest {
    std::string OfferId;
    QuendraService::TransactionOrigin TransactionOrigin{};

    BuyOfferRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
