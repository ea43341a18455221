#include "records/web/item_offer_data.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

ItemOfferData::ItemOfferData(std::string offerId, QuendraService::LastOfferState lastOfferState) {
    OfferId = std::move(offerId);
    LastOfferState = lastOfferState;
}

const Quendra::JsonRecordInfo& ItemOfferData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<ItemOfferData>("QuendraService.ItemOfferData", Quendra::JsonBase<OfferData>{},
                                           JsonField("ShopItemData", &ItemOfferData::ShopItemData));
    return info;
}

} // namespace QuendraService
