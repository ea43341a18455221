#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/player_profiles.h"
#include "records/realtime/join_ticket.h"
#include "server/service/route_table.h"
#include "records/web/match_request.h"
#include "records/web/match_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
using Clock = std::chrono::steady_clock;
namespace Routes = QuendraService::WebRoutes;

// A player searching for an opponent. A searcher that stops asking (more than a few seconds without a
// request) is no longer offered to others.
struct Search {
    std::int32_t Flag = 0;
    Clock::time_point Since;
    Clock::time_point LastSeen;
    // Set when another searcher took this one; the next request of this one is answered with it.
    std::string OpponentId;
    Guid MatchId;
};

constexpr auto kStale = std::chrono::seconds(4);

std::mutex gMutex;
std::map<std::string, Search> gSearches;

QuendraService::MatchResponse Reply(ResponseCode status, std::int32_t flag, Guid matchId) {
    QuendraService::MatchResponse reply;
    reply.Status = status;
    reply.GameType = static_cast<QuendraService::GameType>(flag & 0xF);
    reply.Bet = static_cast<QuendraService::Bet>((flag >> 4) & 0xF);
    // A ranked search is a tournament round.
    reply.MatchType = reply.Bet == QuendraService::Bet::Ranked ? QuendraService::MatchType::Tournament
                                                               : QuendraService::MatchType::Normal;
    reply.MatchId = matchId;
    return reply;
}

RouteReply Found(RouteCall& call, const Search& mine) {
    auto reply = Reply(ResponseCode::Success, mine.Flag, mine.MatchId);
    // Both players meet in the game server's room of this match id.
    reply.ServerAddress = call.Content.Settings().GameServerAddress;
    reply.TcpPort = call.Content.Settings().GameServerPort;
    // Only this player's ticket seats it there.
    reply.ServerPassword =
        QuendraNetwork::JoinTicket(call.Content.Settings().GameServerKey, mine.MatchId.ToString(), call.UserId);
    // The opponent as the match's player details show it: with the items it owns and has equipped.
    if (auto opponent = call.Store.Get(mine.OpponentId)) reply.Opponent = FullProfileOf(call, *opponent);
    return {ResponseCode::Success, Json::Write(reply)};
}

// One request of a search: pairs two searchers of the same game type and bet, offers a computer match
// once the search has lasted the configured time, and answers MatchNotFound in between.
RouteReply MatchRegister(RouteCall& call) {
    const auto read = Json::Read<QuendraService::MatchRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    if (request.UserId != call.UserId) return {ResponseCode::NotAllowed, "null"};
    const auto now = Clock::now();
    std::lock_guard<std::mutex> lock(gMutex);
    auto mine = gSearches.find(call.UserId);
    if (request.Cancelled) {
        // A search another player already took cannot be cancelled: the match goes ahead.
        if (mine != gSearches.end() && !mine->second.OpponentId.empty()) return Found(call, mine->second);
        if (mine != gSearches.end()) gSearches.erase(mine);
        return {ResponseCode::MatchCancelled,
                Json::Write(Reply(ResponseCode::MatchCancelled, request.MatchFlag, Guid()))};
    }
    if (mine != gSearches.end() && !mine->second.OpponentId.empty()) {
        const Search taken = mine->second;
        gSearches.erase(mine);
        return Found(call, taken);
    }
    if (mine == gSearches.end() || request.FirstTime || mine->second.Flag != request.MatchFlag)
        mine = gSearches.insert_or_assign(call.UserId, Search{request.MatchFlag, now, now, "", Guid()}).first;
    mine->second.LastSeen = now;
    for (auto& [otherId, other] : gSearches) {
        if (otherId == call.UserId || other.Flag != request.MatchFlag || !other.OpponentId.empty()) continue;
        if (now - other.LastSeen > kStale) continue;
        const Guid matchId = Guid::NewGuid();
        other.OpponentId = call.UserId;
        other.MatchId = matchId;
        Search taken = mine->second;
        taken.OpponentId = otherId;
        taken.MatchId = matchId;
        gSearches.erase(mine);
        if (call.Additions) {
            // The one who waited takes the first seat.
            const auto made = Reply(ResponseCode::Success, request.MatchFlag, matchId);
            const LiveMatchMade match{matchId.ToString(), otherId,        call.UserId,
                                      made.GameType,      made.MatchType, made.Bet};
            RouteAdditions::Apply(call.Additions->LiveMatch, call, match);
        }
        return Found(call, taken);
    }
    const auto waited = std::chrono::duration<double>(now - mine->second.Since).count();
    if (waited >= call.Content.Settings().MatchSearchSeconds) {
        gSearches.erase(mine);
        return {ResponseCode::Timeout, Json::Write(Reply(ResponseCode::Timeout, request.MatchFlag, Guid::NewGuid()))};
    }
    return {ResponseCode::MatchNotFound, Json::Write(Reply(ResponseCode::MatchNotFound, request.MatchFlag, Guid()))};
}

} // namespace

void AddLobbyRoutes(RouteTable& table) { table.Add(Routes::MatchRegister, true, MatchRegister); }

} // namespace Quendra
