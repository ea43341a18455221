/*
 * Ties the notification id and token to their JSON keys in one table, built on the first call and
 * shared by later calls.
 */
#include "records/web/push_notif_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PushNotifRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = PushNotifRequest;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.PushNotifRequest", JsonField("PushNotifId", &R::PushNotifId),
                               JsonField("PushNotifToken", &R::PushNotifToken));
    return info;
}

} // namespace QuendraService
