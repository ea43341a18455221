/*
 * Lists the keys of the keep-alive state in a table built once.
 */
#include "records/web/online_players_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& OnlinePlayersRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = OnlinePlayersRequest;
    // GameType and Bet are optional and may stay unset. A fresh PlayerOnlineState is 0, which
    // names no state, as Offline starts at 1.
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.OnlinePlayersRequest", JsonField("GameType", &R::GameType),
                               JsonField("Bet", &R::Bet), JsonField("PlayerOnlineState", &R::PlayerOnlineState),
                               JsonField("Platform", &R::Platform), JsonField("Publisher", &R::Publisher));
    return info;
}

} // namespace QuendraService
