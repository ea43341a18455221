#pragma once
#include "records/web/base_transaction_response.h"
#include "records/web/item_detail_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/getpushnotifreward": the single reward given.
struct RewardResponse : QuendraService::BaseTransactionResponse {
    std::optional<QuendraService::ItemDetailData> RewardDetailData;

    RewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
