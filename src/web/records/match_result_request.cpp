/*
 * Describes a match result to the JSON code and builds one from the values of a finished game. The
 * field table pairs each key with a pointer to a member, so the JSON code can reach the members of
 * a record without code of its own for this type. The constructor fills the same members except
 * P1SpentItemCharges, P2SpentItemCharges and DuelType, which a caller has to assign afterwards if
 * they matter.
 */
#include "web/records/match_result_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// Keys are plain string literals, independent of the member names: renaming a member leaves its
// key unchanged, while editing a literal changes the JSON. A new member has to be added to this
// list to be part of the table.
const Quendra::JsonRecordInfo& MatchResultRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = MatchResultRequest;
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe; later calls reuse the same table.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.MatchResultRequest",
        JsonField("SessionId", &R::SessionId),
        JsonField("P1PlayerId", &R::P1PlayerId),
        JsonField("P2PlayerId", &R::P2PlayerId),
        JsonField("Result", &R::Result),
        JsonField("GameType", &R::GameType),
        JsonField("MatchType", &R::MatchType),
        JsonField("Bet", &R::Bet),
        JsonField("P1RoomId", &R::P1RoomId),
        JsonField("P2RoomId", &R::P2RoomId),
        JsonField("P1Ping", &R::P1Ping),
        JsonField("P2Ping", &R::P2Ping),
        JsonField("GameStartTime", &R::GameStartTime),
        JsonField("GameEndTime", &R::GameEndTime),
        JsonField("P1CueStickId", &R::P1CueStickId),
        JsonField("P2CueStickId", &R::P2CueStickId),
        JsonField("TransformSyncErrorCount", &R::TransformSyncErrorCount),
        JsonField("PlayerTurnSyncErrorCount", &R::PlayerTurnSyncErrorCount),
        JsonField("TurnStartSyncErrorCount", &R::TurnStartSyncErrorCount),
        JsonField("SessionStartSyncErrorCount", &R::SessionStartSyncErrorCount),
        JsonField("GameoverSyncErrorCount", &R::GameoverSyncErrorCount),
        JsonField("CheatAttemptErrorCount", &R::CheatAttemptErrorCount),
        JsonField("BigTransformSyncErrorCount", &R::BigTransformSyncErrorCount),
        JsonField("LateSyncResponseErrorCount", &R::LateSyncResponseErrorCount),
        JsonField("NormalFinished", &R::NormalFinished),
        JsonField("IsRematch", &R::IsRematch),
        JsonField("P1SpentItemCharges", &R::P1SpentItemCharges),
        JsonField("P2SpentItemCharges", &R::P2SpentItemCharges),
        JsonField("DuelType", &R::DuelType),
        JsonField("AIUserData", &R::AIUserData),
        JsonField("RequestId", &R::RequestId));
    // Returning a reference works because info has static storage and outlives the call.
    return info;
}

// Arguments are matched by position alone, and many neighbours share a type: the two room ids and
// two pings are four std::int32_t in a row, followed later by eight error counters. Swapped values
// therefore compile silently; passing pings 40 and 55 ahead of the room ids would store them in
// P1RoomId and P2RoomId. Strings and the optional user data are taken by value and moved into
// place, and an empty aiUserData leaves AIUserData empty.
MatchResultRequest::MatchResultRequest(std::int32_t sessionId,
                       std::string p1PlayerId,
                       std::string p2PlayerId,
                       QuendraService::GameResultType result,
                       QuendraService::GameType gameType,
                       QuendraService::MatchType matchType,
                       QuendraService::Bet bet,
                       std::int32_t p1RoomId,
                       std::int32_t p2RoomId,
                       std::int32_t p1Ping,
                       std::int32_t p2Ping,
                       Quendra::DateTime gameStartTime,
                       Quendra::DateTime gameEndTime,
                       Quendra::Guid p1CueStickId,
                       Quendra::Guid p2CueStickId,
                       std::int32_t transformSyncErrorCount,
                       std::int32_t playerTurnSyncErrorCount,
                       std::int32_t turnStartSyncErrorCount,
                       std::int32_t sessionStartSyncErrorCount,
                       std::int32_t gameoverSyncErrorCount,
                       std::int32_t cheatAttemptErrorCount,
                       std::int32_t bigTransformSyncErrorCount,
                       std::int32_t lateSyncResponseErrorCount,
                       bool normalFinished,
                       bool isRematch,
                       std::optional<QuendraService::UserData> aiUserData,
                       std::string requestId)
    : SessionId(sessionId),
      P1PlayerId(std::move(p1PlayerId)),
      P2PlayerId(std::move(p2PlayerId)),
      Result(result),
      GameType(gameType),
      MatchType(matchType),
      Bet(bet),
      P1RoomId(p1RoomId),
      P2RoomId(p2RoomId),
      P1Ping(p1Ping),
      P2Ping(p2Ping),
      GameStartTime(gameStartTime),
      GameEndTime(gameEndTime),
      P1CueStickId(p1CueStickId),
      P2CueStickId(p2CueStickId),
      TransformSyncErrorCount(transformSyncErrorCount),
      PlayerTurnSyncErrorCount(playerTurnSyncErrorCount),
      TurnStartSyncErrorCount(turnStartSyncErrorCount),
      SessionStartSyncErrorCount(sessionStartSyncErrorCount),
      GameoverSyncErrorCount(gameoverSyncErrorCount),
      CheatAttemptErrorCount(cheatAttemptErrorCount),
      BigTransformSyncErrorCount(bigTransformSyncErrorCount),
      LateSyncResponseErrorCount(lateSyncResponseErrorCount),
      NormalFinished(normalFinished),
      IsRematch(isRematch),
      AIUserData(std::move(aiUserData)),
      RequestId(std::move(requestId)) {}

} // namespace QuendraService
