#pragma once
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/web/item_class_type.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One item as it stands after a purchase.
struct ItemBuyData {
    Quendra::Guid ItemId;
    std::string Name;
    std::string Description;
    std::optional<Quendra::DateTime> ExpireTime;
    bool Equipped = false;
    bool Extended = false;
    std::optional<std::int32_t> Amount;
    QuendraService::ItemClassType ItemClassType{};
    std::optional<std::int32_t> MaxAmount;
    std::optional<QuendraService::PriceType> AutoCharge;

    ItemBuyData() = default;
    // Sets ItemId, Name, Description, ExpireTime, Extended, Equipped, Amount, MaxAmount, AutoCharge.
    ItemBuyData(Quendra::Guid itemId, std::string name, std::string description,
                std::optional<Quendra::DateTime> expireTime, bool extended, bool equipped,
                std::optional<std::int32_t> amount, std::optional<std::int32_t> maxAmount,
                std::optional<QuendraService::PriceType> autoCharge);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
