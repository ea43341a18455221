/*
 * Fills a purchase request from four values and gives its members their JSON keys.
 */
#include "records/web/buy_item_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// Members share their names with their types, so the QuendraService:: prefix is what makes these
// parameter types resolve.
BuyItemRequest::BuyItemRequest(Quendra::Guid itemId, std::optional<QuendraService::ItemTypeData> itemTypeData,
                               QuendraService::PriceType priceType, QuendraService::TransactionOrigin transactionOrigin)
    : ItemId(itemId), ItemTypeData(itemTypeData), PriceType(priceType), TransactionOrigin(transactionOrigin) {}

const Quendra::JsonRecordInfo& BuyItemRequest::JsonInfo() {
    using Quendra::JsonField;
    // The keys are plain strings, so renaming a member does not rename its key.
    static const auto info = Quendra::JsonRecord<BuyItemRequest>(
        "QuendraService.BuyItemRequest", JsonField("ItemId", &BuyItemRequest::ItemId),
        JsonField("ItemTypeData", &BuyItemRequest::ItemTypeData), JsonField("PriceType", &BuyItemRequest::PriceType),
        JsonField("TransactionOrigin", &BuyItemRequest::TransactionOrigin));
    return info;
}

} // namespace QuendraService
