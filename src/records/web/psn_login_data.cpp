/*
 * Ties four keys to optional strings, so each part can be unset on its own and an empty string
 * stays distinct from no value.
 */
#include "records/web/psn_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PsnLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = PsnLoginData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.PsnLoginData", JsonField("AuthCode", &R::AuthCode), JsonField("AvatarUrl", &R::AvatarUrl),
        JsonField("NpEnvironment", &R::NpEnvironment), JsonField("PsnId", &R::PsnId));
    return info;
}

} // namespace QuendraService
