/*
 * Takes over the spent charges and ids of two players and gives them their JSON keys.
 */
#include "records/web/charge_amount_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// The arguments are taken by value and moved, so passing temporaries avoids copying the maps. Both
// maps have one type and both ids another, so swapped P1 and P2 arguments still compile.
ChargeAmountRequest::ChargeAmountRequest(std::optional<std::map<Quendra::Guid, std::int32_t>> p1SpentItemCharges,
                                         std::optional<std::map<Quendra::Guid, std::int32_t>> p2SpentItemCharges,
                                         std::string p1Id, std::string p2Id)
    : P1SpentItemCharges(std::move(p1SpentItemCharges)),
      P2SpentItemCharges(std::move(p2SpentItemCharges)),
      P1Id(std::move(p1Id)),
      P2Id(std::move(p2Id)) {}

const Quendra::JsonRecordInfo& ChargeAmountRequest::JsonInfo() {
    using Quendra::JsonField;
    // JsonNullMembers gets no key, and the constructor leaves it at 0.
    static const auto info = Quendra::JsonRecord<ChargeAmountRequest>(
        "QuendraService.ChargeAmountRequest", JsonField("P1SpentItemCharges", &ChargeAmountRequest::P1SpentItemCharges),
        JsonField("P2SpentItemCharges", &ChargeAmountRequest::P2SpentItemCharges),
        JsonField("P1Id", &ChargeAmountRequest::P1Id), JsonField("P2Id", &ChargeAmountRequest::P2Id));
    return info;
}

} // namespace QuendraService
