/*
 * Describes a server offer to the JSON code by pairing each key with the member that holds it, in
 * a table made once and returned by reference.
 */
#include "records/web/offer_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& OfferData::JsonInfo() {
    using Quendra::JsonField;
    // PriceType, Price, EndTime, OfferRewards and PayingUserOffer are optional, so a Price of 0
    // stays distinct from no price. JsonNullMembers is bookkeeping and gets no key.
    static const auto info = Quendra::JsonRecord<OfferData>(
        "QuendraService.OfferData", JsonField("Description", &OfferData::Description),
        JsonField("PriceType", &OfferData::PriceType), JsonField("Price", &OfferData::Price),
        JsonField("OfferId", &OfferData::OfferId), JsonField("LastOfferState", &OfferData::LastOfferState),
        JsonField("EndTime", &OfferData::EndTime), JsonField("ImageName", &OfferData::ImageName),
        JsonField("DiscountRate", &OfferData::DiscountRate), JsonField("OfferRewards", &OfferData::OfferRewards),
        JsonField("OfferType", &OfferData::OfferType), JsonField("Priority", &OfferData::Priority),
        JsonField("DisplayType", &OfferData::DisplayType), JsonField("PayingUserOffer", &OfferData::PayingUserOffer),
        JsonField("Name", &OfferData::Name), JsonField("SubDescription", &OfferData::SubDescription));
    return info;
}

} // namespace QuendraService
