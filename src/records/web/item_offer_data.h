#pragma once
#include "records/web/offer_data.h"
#include "records/web/shop_item_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// An offer of shop items.
struct ItemOfferData : QuendraService::OfferData {
    std::optional<QuendraService::ShopItemData> ShopItemData;

    ItemOfferData() = default;
    // Sets OfferId, LastOfferState.
    ItemOfferData(std::string offerId, QuendraService::LastOfferState lastOfferState);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
