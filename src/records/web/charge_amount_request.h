#pragma once
#include "platform/json/guid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/setchargeamount/": the charges spent in a match, by item id.
struct ChargeAmountRequest {
    std::optional<std::map<Quendra::Guid, std::int32_t>> P1SpentItemCharges;
    std::optional<std::map<Quendra::Guid, std::int32_t>> P2SpentItemCharges;
    std::string P1Id;
    std::string P2Id;

    ChargeAmountRequest() = default;
    // Every member in declaration order.
    ChargeAmountRequest(std::optional<std::map<Quendra::Guid, std::int32_t>> p1SpentItemCharges,
                        std::optional<std::map<Quendra::Guid, std::int32_t>> p2SpentItemCharges, std::string p1Id,
                        std::string p2Id);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
