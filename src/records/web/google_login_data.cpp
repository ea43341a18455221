#include "records/web/google_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GoogleLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = GoogleLoginData;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.GoogleLoginData", JsonField("AccessToken", &R::AccessToken),
                               JsonField("Email", &R::Email), JsonField("GoogleId", &R::GoogleId));
    return info;
}

} // namespace QuendraService
