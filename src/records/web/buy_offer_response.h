#pragma once
#include "records/web/base_transaction_response.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/BuyOffer/".
struct BuyOfferResponse : QuendraService::BaseTransactionResponse {
    std::string Name;
    std::string Description;

    BuyOfferResponse() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
