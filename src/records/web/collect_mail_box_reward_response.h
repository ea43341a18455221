#pragma once
#include "records/web/base_transaction_response.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/collectmailboxreward".
struct CollectMailBoxRewardResponse : QuendraService::BaseTransactionResponse {
    CollectMailBoxRewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
