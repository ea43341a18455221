#include "records/web/duel_request_to_user.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DuelRequestToUser::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<DuelRequestToUser>(
        "QuendraService.DuelRequestToUser", JsonField("OpponentId", &DuelRequestToUser::OpponentId),
        JsonField("GameType", &DuelRequestToUser::GameType), JsonField("SubVersion", &DuelRequestToUser::SubVersion),
        JsonField("MainVersion", &DuelRequestToUser::MainVersion), JsonField("Type", &DuelRequestToUser::Type));
    return info;
}

} // namespace QuendraService
