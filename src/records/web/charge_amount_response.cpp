/*
 * Takes over four item lists, two for each player, and describes them for JSON on top of the
 * wallet balances.
 */
#include "records/web/charge_amount_response.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// The base is not in the initializer list, so its balances start at 0 and have to be set
// afterwards. Parameters go player by player, with the failed items before the recharged ones.
ChargeAmountResponse::ChargeAmountResponse(
    std::optional<std::vector<Quendra::Guid>> p1ChargeFailedItems,
    std::optional<std::vector<QuendraService::RechargedItemInformation>> p1AutoRechargedItems,
    std::optional<std::vector<Quendra::Guid>> p2ChargeFailedItems,
    std::optional<std::vector<QuendraService::RechargedItemInformation>> p2AutoRechargedItems)
    : P1ChargeFailedItems(std::move(p1ChargeFailedItems)),
      P1AutoRechargedItems(std::move(p1AutoRechargedItems)),
      P2ChargeFailedItems(std::move(p2ChargeFailedItems)),
      P2AutoRechargedItems(std::move(p2AutoRechargedItems)) {}

const Quendra::JsonRecordInfo& ChargeAmountResponse::JsonInfo() {
    using Quendra::JsonField;
    // The order of the fields follows the declaration, as in the constructor; a new member needs a
    // line in both places.
    static const auto info = Quendra::JsonRecord<ChargeAmountResponse>(
        "QuendraService.ChargeAmountResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("P1ChargeFailedItems", &ChargeAmountResponse::P1ChargeFailedItems),
        JsonField("P1AutoRechargedItems", &ChargeAmountResponse::P1AutoRechargedItems),
        JsonField("P2ChargeFailedItems", &ChargeAmountResponse::P2ChargeFailedItems),
        JsonField("P2AutoRechargedItems", &ChargeAmountResponse::P2AutoRechargedItems));
    return info;
}

} // namespace QuendraService
