/*
 * Ties the JSON keys of a real-money package to its members through one shared table.
 */
#include "records/web/payment_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PaymentItemData::JsonInfo() {
    using Quendra::JsonField;
    using R = PaymentItemData;
    // PriceAmount is a 32-bit count and Price is text, so swapping these two similar keys would
    // change the type each one expects.
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.PaymentItemData", JsonField("Id", &R::Id), JsonField("Name", &R::Name),
                               JsonField("Description", &R::Description), JsonField("PriceAmount", &R::PriceAmount),
                               JsonField("PriceType", &R::PriceType), JsonField("Price", &R::Price),
                               JsonField("PaymentItemType", &R::PaymentItemType), JsonField("Currency", &R::Currency));
    return info;
}

} // namespace QuendraService
