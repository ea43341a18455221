/*
 * Ties the keys of the login reply to the struct's members in one table, built on the first
 * JsonInfo call.
 */
#include "records/web/login_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LoginResponse::JsonInfo() {
    using Quendra::JsonField;
    using R = LoginResponse;
    // The strings are the JSON keys, so renaming a member must leave its string alone.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LoginResponse", JsonField("LoginData", &R::LoginData), JsonField("UserData", &R::UserData),
        JsonField("MaintenanceTime", &R::MaintenanceTime), JsonField("MergeRewardData", &R::MergeRewardData));
    return info;
}

} // namespace QuendraService
