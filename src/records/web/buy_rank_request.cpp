/*
 * Gives the one member of BuyRankRequest its JSON key.
 */
#include "records/web/buy_rank_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BuyRankRequest::JsonInfo() {
    using Quendra::JsonField;
    // Amount is a signed 16-bit integer, so 32767 is the largest value it holds.
    static const auto info = Quendra::JsonRecord<BuyRankRequest>("QuendraService.BuyRankRequest",
                                                                 JsonField("Amount", &BuyRankRequest::Amount));
    return info;
}

} // namespace QuendraService
