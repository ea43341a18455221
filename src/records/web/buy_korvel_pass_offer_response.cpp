/*
 * Describes the pass offer reply as a name on top of the wallet balances.
 */
#include "records/web/buy_korvel_pass_offer_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyKorvelPassOfferResponse::JsonInfo() {
    using Quendra::JsonField;
    // The balances come in through JsonBase, so they are not listed again.
    static const auto info = Quendra::JsonRecord<BuyKorvelPassOfferResponse>(
        "QuendraService.BuyKorvelPassOfferResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("Name", &BuyKorvelPassOfferResponse::Name));
    return info;
}

} // namespace QuendraService
