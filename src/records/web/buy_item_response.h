#pragma once
#include "platform/json/guid.h"
#include "records/web/base_transaction_response.h"
#include "records/web/item_buy_data.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/buyitem/": the bought item's state first in BuyData.
struct BuyItemResponse : QuendraService::BaseTransactionResponse {
    std::optional<std::vector<QuendraService::ItemBuyData>> BuyData;
    Quendra::Guid ItemId;
    QuendraService::PriceType PriceType{};
    std::int32_t Price = 0;
    std::string TransactionId;

    BuyItemResponse() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
