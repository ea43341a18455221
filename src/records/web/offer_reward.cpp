/*
 * Pairs the keys of a reward with its two 64-bit amounts and its optional item list, where an
 * empty list differs from none.
 */
#include "records/web/offer_reward.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& OfferReward::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<OfferReward>(
        "QuendraService.OfferReward", JsonField("ChipAmount", &OfferReward::ChipAmount),
        JsonField("GoldAmount", &OfferReward::GoldAmount), JsonField("Items", &OfferReward::Items));
    return info;
}

} // namespace QuendraService
