/*
 * Gives the three wallet balances their JSON keys, in a record that derived replies take in
 * through JsonBase.
 */
#include "records/web/base_transaction_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BaseTransactionResponse::JsonInfo() {
    using Quendra::JsonField;
    // FinalStars is 16 bits wide and the other two 32.
    static const auto info = Quendra::JsonRecord<BaseTransactionResponse>(
        "QuendraService.BaseTransactionResponse", JsonField("FinalChips", &BaseTransactionResponse::FinalChips),
        JsonField("FinalGolds", &BaseTransactionResponse::FinalGolds),
        JsonField("FinalStars", &BaseTransactionResponse::FinalStars));
    return info;
}

} // namespace QuendraService
