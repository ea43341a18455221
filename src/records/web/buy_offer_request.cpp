/*
 * Gives the offer id and the transaction origin their JSON keys.
 */
#include "records/web/buy_offer_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyOfferRequest::JsonInfo() {
    using Quendra::JsonField;
    // Each key is bound to a member pointer, so a wrong member name fails to compile.
    static const auto info = Quendra::JsonRecord<BuyOfferRequest>(
        "QuendraService.BuyOfferRequest", JsonField("OfferId", &BuyOfferRequest::OfferId),
        JsonField("TransactionOrigin", &BuyOfferRequest::TransactionOrigin));
    return info;
}

} // namespace QuendraService
