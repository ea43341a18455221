/*
 * Answers what a player's card and statistics panel show, and keeps the rate-us state. The two
 * reading routes take the account id from the request body, so a player can ask about somebody
 * else; the rating route and the profile hook work on the caller. Match counts come from the
 * standings store, profile fields from the account and its full profile.
 */
#include <chrono>
#include <string>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/player_profiles.h"
#include "server/service/route_table.h"
#include "server/service/standings_store.h"
#include "records/web/get_player_details_request.h"
#include "records/web/match_result_request.h"
#include "records/web/player_detail_data.h"
#include "records/web/player_statistics_request.h"
#include "records/web/player_statistics_response.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::GameType;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// The rate-us question is put to a player who has won this many matches and not rated yet.
constexpr std::int32_t kRateUsAfterWins = 3;

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A division includes its MinElo and excludes its MaxElo, so neighbours can share a bound: with
// 1000 to 1200 and 1200 to 1400, an Elo of 1200 falls in the second. An Elo inside no range gets
// the first division listed, and without divisions the name is empty.
std::string DivisionOf(const QuendraService::GameData& data, double elo) {
    if (!data.Divisions || data.Divisions->empty()) return "";
    for (const auto& division : *data.Divisions)
        if (division.MinElo <= elo && elo < division.MaxElo) return division.DivisionName;
    return data.Divisions->front().DivisionName;
}

RouteReply PlayerDetails(RouteCall& call) {
    const auto read = Json::Read<UI::GetPlayerDetailsRequest>(call.Body);
    if (!read.Ok() || read.Value().UserId.empty()) return RouteReply::Fail();
    const auto account = call.Store.Get(read.Value().UserId);
    // The body is the JSON null, so the reply stays parseable although there is no record.
    if (!account) return {ResponseCode::RecordNotFound, "null"};
    const QuendraService::UserData profile = FullProfileOf(call, *account);
    QuendraService::PlayerDetailData details;
    details.Name = profile.Name;
    details.DisplayName = profile.DisplayName.empty() ? profile.Name : profile.DisplayName;
    details.ImageUrl = profile.ImageUrl;
    details.FacebookId = profile.FacebookId;
    details.AppleId = profile.AppleId;
    details.Level = QuendraService::UserData::GetLevel(profile.XP);
    details.Elo = profile.Elo;
    details.DivisionName = DivisionOf(call.Content.GameData(), profile.Elo);
    details.Location = profile.Location;
    details.IsFlagShown = profile.FlagShown;
    // The list is created even when the items were not asked for, so the reply then holds an empty
    // list and not a missing one.
    details.EquippedItems.emplace();
    if (read.Value().IncludeEquippedItems)
        for (const auto& item : OwnedItemsOf(call, *account))
            if (item.Equipped) details.EquippedItems->push_back(item);
    return {ResponseCode::Success, Json::Write(details)};
}

QuendraService::PlayerStatistics Block(GameType game, std::int32_t played, std::int32_t won) {
    QuendraService::PlayerStatistics block(game);
    // Integer division cuts the rate down: 2 wins of 3 give 200 / 3 = 66, shown as "66%". No
    // matches played gives 0 and avoids dividing by zero.
    const std::int32_t rate = played > 0 ? won * 100 / played : 0;
    block.StatsData = {{"ID_StatsMatchesPlayed", std::to_string(played)},
                       {"ID_StatsMatchesWon", std::to_string(won)},
                       {"ID_StatsMatchesLost", std::to_string(played - won)},
                       {"ID_StatsWinRate", std::to_string(rate) + "%"}};
    return block;
}

// One block per game type the player has played, eight-ball always first.
RouteReply PlayerStatistics(RouteCall& call, StandingsStore& store) {
    const auto read = Json::Read<QuendraService::PlayerStatisticsRequest>(call.Body);
    if (!read.Ok() || read.Value().UserId.empty()) return RouteReply::Fail();
    if (!call.Store.Get(read.Value().UserId)) return {ResponseCode::RecordNotFound, "null"};
    const StandingsStore::Tally tally = store.TallyOf(read.Value().UserId, NowSeconds() + 1);
    QuendraService::PlayerStatisticsResponse response;
    response.PlayerStatistics.emplace();
    // The tally's pairs hold matches played first and matches won second. Eight-ball is looked up
    // separately so that its block exists, with zeros, even for a player who never played it.
    const auto eight = tally.ByGame.find(static_cast<std::int32_t>(GameType::EightBall));
    response.PlayerStatistics->push_back(Block(GameType::EightBall,
                                               eight == tally.ByGame.end() ? 0 : eight->second.first,
                                               eight == tally.ByGame.end() ? 0 : eight->second.second));
    for (const auto& [game, counts] : tally.ByGame) {
        const auto type = static_cast<GameType>(game);
        // Eight-ball was added above, and a stored number that is no known game type has no block
        // to show.
        if (type == GameType::EightBall || !EnumIsDefined(type)) continue;
        response.PlayerStatistics->push_back(Block(type, counts.first, counts.second));
    }
    return {ResponseCode::Success, Json::Write(response)};
}

} // namespace

// The handlers keep a reference to the store, so it must outlive the table.
void AddProfileRoutes(RouteTable& table, StandingsStore& store) {
    table.Add(Routes::GetPlayerDetails, true, PlayerDetails);
    // "user/GetPlayerStatistics" and "user/getplayerstatistics" are one route to the table.
    table.Add(Routes::GetPlayerStatistics, true, [&store](RouteCall& call) { return PlayerStatistics(call, store); });
    table.Add(Routes::UserIsRated, true, [&store](RouteCall& call) {
        store.MarkRated(call.UserId);
        return RouteReply{ResponseCode::Success, "true"};
    });
    table.Additions.Profile.push_back([&store](RouteCall& call, QuendraService::UserData& user) {
        // A player who has rated is settled by the first test, without the tally being computed.
        // Otherwise the third win turns the proposal on, and it stays on until the rating is
        // recorded.
        user.IsRateUsProposalActive =
            !store.HasRated(call.UserId) && store.TallyOf(call.UserId, NowSeconds() + 1).Wins >= kRateUsAfterWins;
    });
}

} // namespace Quendra
