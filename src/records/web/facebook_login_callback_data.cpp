#include "records/web/facebook_login_callback_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& FacebookLoginCallbackData::JsonInfo() {
    using Quendra::JsonField;
    using R = FacebookLoginCallbackData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.FacebookLoginCallbackData", JsonField("user_id", &R::user_id),
        JsonField("access_token", &R::access_token), JsonField("key_hash", &R::key_hash),
        JsonField("opened", &R::opened), JsonField("permissions", &R::permissions),
        JsonField("expiration_timestamp", &R::expiration_timestamp), JsonField("callback_id", &R::callback_id),
        JsonField("last_refresh", &R::last_refresh), JsonField("declined_permissions", &R::declined_permissions),
        JsonField("cancelled", &R::cancelled));
    return info;
}

} // namespace QuendraService
