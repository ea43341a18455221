#include "records/web/update_offer_seen_data_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UpdateOfferSeenDataRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UpdateOfferSeenDataRequest>(
        "QuendraService.UpdateOfferSeenDataRequest", JsonField("OfferId", &UpdateOfferSeenDataRequest::OfferId),
        JsonField("LastOfferState", &UpdateOfferSeenDataRequest::LastOfferState));
    return info;
}

} // namespace QuendraService
