/*
 * Describes the purchase reply as the balances of its base plus five members of its own.
 */
#include "records/web/buy_item_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyItemResponse::JsonInfo() {
    using Quendra::JsonField;
    // JsonNullMembers is left out of the list, so it gets no key; it only tracks which members
    // came as null.
    static const auto info = Quendra::JsonRecord<BuyItemResponse>(
        "QuendraService.BuyItemResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("BuyData", &BuyItemResponse::BuyData), JsonField("ItemId", &BuyItemResponse::ItemId),
        JsonField("PriceType", &BuyItemResponse::PriceType), JsonField("Price", &BuyItemResponse::Price),
        JsonField("TransactionId", &BuyItemResponse::TransactionId));
    return info;
}

} // namespace QuendraService
