/*
 * Holds one item purchase as plain values, either default-built and filled in later or set at once
 * by the constructor.
 */
#pragma once
#include "platform/json/guid.h"
#include "records/web/item_type_data.h"
#include "records/web/price_type.h"
#include "records/web/transaction_origin.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "items/buyitem/".
struct BuyItemRequest {
    Quendra::Guid ItemId;
    // An empty optional is distinct from a default-built ItemTypeData, so check it before reading.
    std::optional<QuendraService::ItemTypeData> ItemTypeData;
    // The empty braces set the enum to the value 0.
    QuendraService::PriceType PriceType{};
    QuendraService::TransactionOrigin TransactionOrigin = QuendraService::TransactionOrigin::Unknown;

    // Has to be declared, because the constructor below suppresses the implicit one.
    BuyItemRequest() = default;
    // Every member in declaration order.
    BuyItemRequest(Quendra::Guid itemId, std::optional<QuendraService::ItemTypeData> itemTypeData,
                   QuendraService::PriceType priceType, QuendraService::TransactionOrigin transactionOrigin);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
