#pragma once
#include "web/records/base_transaction_response.h"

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

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
