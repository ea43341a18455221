/*
 * Maps the four login fields to their JSON keys in one table, which is built on the first JsonInfo
 * call and then shared by later callers.
 */
#include "records/web/nintendo_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& NintendoLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = NintendoLoginData;
    static const auto info = Quendra::JsonRecord<R>("QuendraService.NintendoLoginData", JsonField("UserId", &R::UserId),
                                                    JsonField("NickName", &R::NickName), JsonField("NSAId", &R::NSAId),
                                                    JsonField("NSAIdToken", &R::NSAIdToken));
    return info;
}

} // namespace QuendraService
