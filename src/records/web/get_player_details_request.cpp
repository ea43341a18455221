#include "records/web/get_player_details_request.h"

#include "platform/json/json.h"

namespace Quendra::UI {

const Quendra::JsonRecordInfo& GetPlayerDetailsRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetPlayerDetailsRequest>(
        "Quendra.UI.GetPlayerDetailsRequest", JsonField("UserId", &GetPlayerDetailsRequest::UserId),
        JsonField("IncludeEquippedItems", &GetPlayerDetailsRequest::IncludeEquippedItems));
    return info;
}

} // namespace Quendra::UI
