#include "records/web/friend_state_update_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& FriendStateUpdateData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<FriendStateUpdateData>(
        "QuendraService.FriendStateUpdateData", JsonField("UserId", &FriendStateUpdateData::UserId),
        JsonField("CurrentState", &FriendStateUpdateData::CurrentState));
    return info;
}

} // namespace QuendraService
