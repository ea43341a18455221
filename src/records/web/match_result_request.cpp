/*
 * Lists the JSON keys of a match result in one table, which both the direct send and the stored
 * copy for the replay queue can share. The table covers all thirty data members in declaration
 * order, including the spent charges and duel type that the long constructor does not take.
 */
#include "records/web/match_result_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& MatchResultRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = MatchResultRequest;
    // The initialization of a function-local static runs once even if several threads make the
    // first call together. A member added to the struct needs an entry here too, since the table
    // names each one by hand; JsonNullMembers is bookkeeping and has none.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.MatchResultRequest", JsonField("SessionId", &R::SessionId),
        JsonField("P1PlayerId", &R::P1PlayerId), JsonField("P2PlayerId", &R::P2PlayerId),
        JsonField("Result", &R::Result), JsonField("GameType", &R::GameType), JsonField("MatchType", &R::MatchType),
        JsonField("Bet", &R::Bet), JsonField("P1RoomId", &R::P1RoomId), JsonField("P2RoomId", &R::P2RoomId),
        JsonField("P1Ping", &R::P1Ping), JsonField("P2Ping", &R::P2Ping), JsonField("GameStartTime", &R::GameStartTime),
        JsonField("GameEndTime", &R::GameEndTime), JsonField("P1CueStickId", &R::P1CueStickId),
        JsonField("P2CueStickId", &R::P2CueStickId), JsonField("TransformSyncErrorCount", &R::TransformSyncErrorCount),
        JsonField("PlayerTurnSyncErrorCount", &R::PlayerTurnSyncErrorCount),
        JsonField("TurnStartSyncErrorCount", &R::TurnStartSyncErrorCount),
        JsonField("SessionStartSyncErrorCount", &R::SessionStartSyncErrorCount),
        JsonField("GameoverSyncErrorCount", &R::GameoverSyncErrorCount),
        JsonField("CheatAttemptErrorCount", &R::CheatAttemptErrorCount),
        JsonField("BigTransformSyncErrorCount", &R::BigTransformSyncErrorCount),
        JsonField("LateSyncResponseErrorCount", &R::LateSyncResponseErrorCount),
        JsonField("NormalFinished", &R::NormalFinished), JsonField("IsRematch", &R::IsRematch),
        JsonField("P1SpentItemCharges", &R::P1SpentItemCharges),
        JsonField("P2SpentItemCharges", &R::P2SpentItemCharges), JsonField("DuelType", &R::DuelType),
        JsonField("AIUserData", &R::AIUserData), JsonField("RequestId", &R::RequestId));
    return info;
}

} // namespace QuendraService
