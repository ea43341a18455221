/*
 * Gives the one payload member, OfferId, its JSON key.
 */
#include "records/web/buy_korvel_pass_offer_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyKorvelPassOfferRequest::JsonInfo() {
    using Quendra::JsonField;
    // JsonNullMembers is not listed, as it is bookkeeping and not part of the body.
    static const auto info = Quendra::JsonRecord<BuyKorvelPassOfferRequest>(
        "QuendraService.BuyKorvelPassOfferRequest", JsonField("OfferId", &BuyKorvelPassOfferRequest::OfferId));
    return info;
}

} // namespace QuendraService
