#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The device's push-notification registration ("user/updatepushnotifid/").
struct PushNotifRequest {
    std::string PushNotifId;
    std::string PushNotifToken;

    PushNotifRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
