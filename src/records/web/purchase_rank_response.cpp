/*
 * Adds no key of its own: the description names only BaseTransactionResponse as its JSON base, so
 * a shared field belongs there and not here.
 */
#include "records/web/purchase_rank_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PurchaseRankResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<PurchaseRankResponse>("QuendraService.PurchaseRankResponse",
                                                                       Quendra::JsonBase<BaseTransactionResponse>{});
    return info;
}

} // namespace QuendraService
