#pragma once
#include "platform/json/guid.h"
#include "records/web/payment_item_type.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A real-money package of the game data: how much of which currency it gives and its store price text.
struct PaymentItemData {
    Quendra::Guid Id;
    std::string Name;
    std::string Description;
    std::int32_t PriceAmount = 0;
    QuendraService::PriceType PriceType{};
    std::string Price;
    QuendraService::PaymentItemType PaymentItemType{};
    std::string Currency;

    PaymentItemData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
