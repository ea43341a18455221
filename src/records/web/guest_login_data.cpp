#include "records/web/guest_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GuestLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = GuestLoginData;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.GuestLoginData", JsonField("DeviceId", &R::DeviceId));
    return info;
}

} // namespace QuendraService
