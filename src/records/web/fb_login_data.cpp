#include "records/web/fb_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& FBLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = FBLoginData;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.FBLoginData", JsonField("AccessToken", &R::AccessToken),
                               JsonField("AccessTokenExpire", &R::AccessTokenExpire), JsonField("FBId", &R::FBId));
    return info;
}

} // namespace QuendraService
