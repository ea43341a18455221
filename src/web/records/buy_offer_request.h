#pragma once
#include "web/records/transaction_origin.h"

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

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
