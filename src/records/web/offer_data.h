#pragma once
#include "platform/json/date_time.h"
#include "records/web/item_detail_data.h"
#include "records/web/item_offer_type.h"
#include "records/web/last_offer_state.h"
#include "records/web/offer_display_type.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A server offer: a bundle of rewards at one price.
struct OfferData {
    std::string Description;
    std::optional<QuendraService::PriceType> PriceType;
    std::optional<std::int32_t> Price;
    std::string OfferId;
    QuendraService::LastOfferState LastOfferState{};
    std::optional<Quendra::DateTime> EndTime;
    std::string ImageName;
    std::int32_t DiscountRate = 0;
    std::optional<std::vector<QuendraService::ItemDetailData>> OfferRewards;
    QuendraService::ItemOfferType OfferType{};
    std::int32_t Priority = 0;
    QuendraService::OfferDisplayType DisplayType{};
    std::optional<bool> PayingUserOffer;
    std::string Name;
    std::string SubDescription;

    OfferData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
