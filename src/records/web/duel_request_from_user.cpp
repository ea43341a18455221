#include "records/web/duel_request_from_user.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DuelRequestFromUser::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<DuelRequestFromUser>(
        "QuendraService.DuelRequestFromUser", JsonField("FromUserId", &DuelRequestFromUser::FromUserId),
        JsonField("FromUserName", &DuelRequestFromUser::FromUserName),
        JsonField("GameType", &DuelRequestFromUser::GameType), JsonField("DuelId", &DuelRequestFromUser::DuelId),
        JsonField("Elo", &DuelRequestFromUser::Elo));
    return info;
}

} // namespace QuendraService
