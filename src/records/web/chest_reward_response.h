#pragma once
#include "records/web/base_transaction_response.h"
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/GetChestReward/": what the opened chest gave.
struct ChestRewardResponse : QuendraService::BaseTransactionResponse {
    std::optional<std::vector<QuendraService::ItemDetailData>> ItemDetailData;
    std::int32_t RemainderItem = 0;

    ChestRewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
