#pragma once
#include "records/web/base_transaction_response.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/buyranks/".
struct PurchaseRankResponse : QuendraService::BaseTransactionResponse {
    PurchaseRankResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
