/*
 * Holds the login reply as a plain value whose nested records are optional, so an absent record
 * can be told from one with default contents.
 */
#pragma once
#include "platform/json/date_time.h"
#include "records/web/item_detail_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/v2login/" and "user/mergeaccount/".
struct LoginResponse {
    std::optional<QuendraService::LoginData> LoginData;
    std::optional<QuendraService::UserData> UserData;
    // Not optional, so an unset time looks the same as a default DateTime.
    Quendra::DateTime MaintenanceTime;
    std::optional<QuendraService::ItemDetailData> MergeRewardData;

    LoginResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
