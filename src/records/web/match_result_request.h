/*
 * Carries the full outcome of a match: both players, the stakes, timing, error counts and how it
 * ended. A caller either starts from the default constructor and assigns members, or passes nearly
 * everything to the long constructor and then sets the spent charges and duel type. JsonInfo
 * describes the same members for JSON.
 */
#pragma once
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/web/bet.h"
#include "records/web/duel_type.h"
#include "records/web/game_result_type.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/user_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The result of a match against a computer opponent ("user/result"), also stored for the replay queue.
struct MatchResultRequest {
    std::int32_t SessionId = 0;
    std::string P1PlayerId;
    std::string P2PlayerId;
    // The empty braces set an enum to value zero, whatever member that is, so a default-built
    // result already holds a value here and does not show that none was given.
    QuendraService::GameResultType Result{};
    // The type is qualified because the member has the same name and hides it inside the struct.
    QuendraService::GameType GameType{};
    QuendraService::MatchType MatchType{};
    QuendraService::Bet Bet{};
    std::int32_t P1RoomId = 0;
    std::int32_t P2RoomId = 0;
    std::int32_t P1Ping = 0;
    std::int32_t P2Ping = 0;
    Quendra::DateTime GameStartTime;
    Quendra::DateTime GameEndTime;
    Quendra::Guid P1CueStickId;
    Quendra::Guid P2CueStickId;
    // These eight counters are all int32 and sit next to each other in the long constructor too,
    // so two swapped arguments would compile without an error. Keep the order the same in both
    // places.
    std::int32_t TransformSyncErrorCount = 0;
    std::int32_t PlayerTurnSyncErrorCount = 0;
    std::int32_t TurnStartSyncErrorCount = 0;
    std::int32_t SessionStartSyncErrorCount = 0;
    std::int32_t GameoverSyncErrorCount = 0;
    std::int32_t CheatAttemptErrorCount = 0;
    std::int32_t BigTransformSyncErrorCount = 0;
    std::int32_t LateSyncResponseErrorCount = 0;
    bool NormalFinished = false;
    bool IsRematch = false;
    // An empty optional means no map at all, which differs from a map with no entries. The long
    // constructor leaves both empty, so a caller with charges to report must assign them
    // afterwards.
    std::optional<std::map<Quendra::Guid, std::int32_t>> P1SpentItemCharges;
    std::optional<std::map<Quendra::Guid, std::int32_t>> P2SpentItemCharges;
    // Also not a constructor parameter; it stays at value zero until assigned.
    QuendraService::DuelType DuelType{};
    // Held by value, so the request keeps its own copy of the profile and does not follow later
    // changes to the source.
    std::optional<QuendraService::UserData> AIUserData;
    std::string RequestId;

    MatchResultRequest() = default;
    // Every member but the spent charges and the duel type, in declaration order.
    MatchResultRequest(std::int32_t sessionId, std::string p1PlayerId, std::string p2PlayerId,
                       QuendraService::GameResultType result, QuendraService::GameType gameType,
                       QuendraService::MatchType matchType, QuendraService::Bet bet, std::int32_t p1RoomId,
                       std::int32_t p2RoomId, std::int32_t p1Ping, std::int32_t p2Ping, Quendra::DateTime gameStartTime,
                       Quendra::DateTime gameEndTime, Quendra::Guid p1CueStickId, Quendra::Guid p2CueStickId,
                       std::int32_t transformSyncErrorCount, std::int32_t playerTurnSyncErrorCount,
                       std::int32_t turnStartSyncErrorCount, std::int32_t sessionStartSyncErrorCount,
                       std::int32_t gameoverSyncErrorCount, std::int32_t cheatAttemptErrorCount,
                       std::int32_t bigTransformSyncErrorCount, std::int32_t lateSyncResponseErrorCount,
                       bool normalFinished, bool isRematch, std::optional<QuendraService::UserData> aiUserData,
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
