/*
 * Describes the offer reply as two texts on top of the wallet balances.
 */
#include "records/web/buy_offer_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyOfferResponse::JsonInfo() {
    using Quendra::JsonField;
    // The base is passed ahead of the fields, matching its place in the object.
    static const auto info = Quendra::JsonRecord<BuyOfferResponse>(
        "QuendraService.BuyOfferResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("Name", &BuyOfferResponse::Name), JsonField("Description", &BuyOfferResponse::Description));
    return info;
}

} // namespace QuendraService
