/*
 * Carries, for each of two players, the items whose charge failed and those recharged
 * automatically, next to the balances inherited from the base.
 */
#pragma once
#include "platform/json/guid.h"
#include "records/realtime/recharged_item_information.h"
#include "records/web/base_transaction_response.h"

#include <optional>
#include <vector>

namespace Quendra {
// A declaration is enough because JsonInfo() returns a reference; code that uses the description
// needs the full type.
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/setchargeamount/".
struct ChargeAmountResponse : QuendraService::BaseTransactionResponse {
    // Holds item ids only, while the recharged lists hold a full record per item.
    std::optional<std::vector<Quendra::Guid>> P1ChargeFailedItems;
    std::optional<std::vector<QuendraService::RechargedItemInformation>> P1AutoRechargedItems;
    std::optional<std::vector<Quendra::Guid>> P2ChargeFailedItems;
    std::optional<std::vector<QuendraService::RechargedItemInformation>> P2AutoRechargedItems;

    // Leaves all four lists without a value, which differs from lists that are present but empty.
    ChargeAmountResponse() = default;
    // Every member in declaration order.
    ChargeAmountResponse(std::optional<std::vector<Quendra::Guid>> p1ChargeFailedItems,
                         std::optional<std::vector<QuendraService::RechargedItemInformation>> p1AutoRechargedItems,
                         std::optional<std::vector<Quendra::Guid>> p2ChargeFailedItems,
                         std::optional<std::vector<QuendraService::RechargedItemInformation>> p2AutoRechargedItems);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
