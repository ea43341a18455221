#pragma once
#include "web/records/base_transaction_response.h"

#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Season-pass offer purchase reply of the interface.
struct BuyKorvelPassOfferResponse : QuendraService::BaseTransactionResponse {
    std::string Name;

    BuyKorvelPassOfferResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
