#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_server_credential.h"
#include "server/service/live_match_store.h"
#include "server/service/player_profiles.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/charge_amount_response.h"
#include "records/web/match_result_request.h"

namespace Quendra {

namespace {

using QuendraService::GameResultType;
using QuendraService::ResponseCode;

// Not routes of the game's client: only the realtime game server posts here.
constexpr const char* kLiveResultRoute = "gameserver/liveresult";
constexpr const char* kShotChargesRoute = "gameserver/shotcharges";

// Seat 1 of the report is P1; each player's own result is settled as a result of theirs, so the
// standings, statistics, wallet and tournament see it as they see a result against the computer.
RouteReply LiveResult(RouteCall& call, LiveMatchStore& store, const std::string& key) {
    if (!IsGameServerBearer(key, call.Bearer)) return {ResponseCode::NotAllowed, "null"};
    const auto read = Json::Read<QuendraService::MatchResultRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const QuendraService::MatchResultRequest& report = read.Value();
    if (report.Result != GameResultType::Player1Win && report.Result != GameResultType::Player2Win)
        return RouteReply::Fail();
    const auto match = store.Find(report.RequestId);
    const bool samePlayers = match && ((match->Player1 == report.P1PlayerId && match->Player2 == report.P2PlayerId) ||
                                       (match->Player1 == report.P2PlayerId && match->Player2 == report.P1PlayerId));
    if (!samePlayers) {
        std::fprintf(stderr, "quendra_server: live result for an unknown match or other players refused\n");
        return {ResponseCode::RecordNotFound, "null"};
    }
    if (!store.Settle(report.RequestId)) {
        // Settled before (a report sent again, or a rematch, which the service settles no more): the players'
        // figures as they stand, with no change, so their result still shows their level, rating and chips.
        QuendraNetwork::V2GameOverData standing;
        standing.Result = report.Result;
        standing.NormalFinished = report.NormalFinished;
        const auto first = call.Store.Get(report.P1PlayerId);
        const auto second = call.Store.Get(report.P2PlayerId);
        if (!first || !second) return {ResponseCode::RecordNotFound, "null"};
        const QuendraService::UserData one = FullProfileOf(call, *first), two = FullProfileOf(call, *second);
        standing.P1Elo = one.Elo;
        standing.P1XP = one.XP;
        standing.P1Chips = one.Chips;
        standing.P2Elo = two.Elo;
        standing.P2XP = two.XP;
        standing.P2Chips = two.Chips;
        return {ResponseCode::Success, Json::Write(standing)};
    }
    const bool firstWon = report.Result == GameResultType::Player1Win;
    // Both players' figures in one record, seat 1 of the report as P1, for the game server to pass on.
    QuendraNetwork::V2GameOverData both;
    both.Result = report.Result;
    both.NormalFinished = report.NormalFinished;
    for (int seat = 0; seat < 2; ++seat) {
        QuendraService::MatchResultRequest own = report;
        own.P1PlayerId = seat == 0 ? report.P1PlayerId : report.P2PlayerId;
        own.P2PlayerId = seat == 0 ? report.P2PlayerId : report.P1PlayerId;
        own.Result = (seat == 0) == firstWon ? GameResultType::Player1Win : GameResultType::Player2Win;
        own.GameType = static_cast<QuendraService::GameType>(match->GameType);
        own.MatchType = static_cast<QuendraService::MatchType>(match->MatchType);
        own.Bet = static_cast<QuendraService::Bet>(match->Bet);
        own.RequestId = report.RequestId + "/" + own.P1PlayerId;
        RouteCall player{call.Body, own.P1PlayerId, call.Store, call.Hub, call.Content, call.Additions, ""};
        const QuendraNetwork::V2GameOverData settled = SettleMatchResult(player, own);
        if (seat == 0) {
            static_cast<QuendraNetwork::GameOverFigures&>(both) = settled;
            both.P1MatchRewards = settled.P1MatchRewards;
        } else {
            both.P2Elo = settled.P1Elo;
            both.P2EloDif = settled.P1EloDif;
            both.P2Chips = settled.P1Chips;
            both.P2ChipDif = settled.P1ChipDif;
            both.P2XP = settled.P1XP;
            both.P2XpDif = settled.P1XpDif;
            both.P2MatchRewards = settled.P1MatchRewards;
        }
    }
    both.Win = false;
    return {ResponseCode::Success, Json::Write(both)};
}

// A player's shot in a live match the service made and has not settled: its equipped charged items each lose a
// charge. The reply says which ran out and which recharged themselves (its P1 lists), for the game server to tell
// the player.
RouteReply ShotCharges(RouteCall& call, LiveMatchStore& store, const std::string& key) {
    if (!IsGameServerBearer(key, call.Bearer)) return {ResponseCode::NotAllowed, "null"};
    const auto read = Json::Read<std::map<std::string, std::string>>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto field = [&](const char* name) {
        const auto it = read.Value().find(name);
        return it == read.Value().end() ? std::string() : it->second;
    };
    const std::string matchId = field("MatchId"), playerId = field("PlayerId");
    const auto match = store.Find(matchId);
    if (!match || match->Settled || playerId.empty() || (playerId != match->Player1 && playerId != match->Player2))
        return {ResponseCode::RecordNotFound, "null"};
    RouteCall player{call.Body, playerId, call.Store, call.Hub, call.Content, call.Additions, ""};
    QuendraService::ChargeAmountResponse response;
    if (call.Additions) RouteAdditions::Apply(call.Additions->ShotCharges, player, response);
    return {ResponseCode::Success, Json::Write(response)};
}

} // namespace

void AddLiveResultRoutes(RouteTable& table, ServiceDatabase& database, std::string gameServerKey) {
    auto store = std::make_shared<LiveMatchStore>(database);
    table.Additions.LiveMatch.push_back([store](RouteCall&, const LiveMatchMade& made) {
        store->Add({made.MatchId, made.Player1, made.Player2, static_cast<std::int32_t>(made.GameType),
                    static_cast<std::int32_t>(made.MatchType), static_cast<std::int32_t>(made.Bet), false});
    });
    table.Add(kLiveResultRoute, false,
              [store, key = gameServerKey](RouteCall& call) { return LiveResult(call, *store, key); });
    table.Add(kShotChargesRoute, false,
              [store, key = std::move(gameServerKey)](RouteCall& call) { return ShotCharges(call, *store, key); });
}

} // namespace Quendra
