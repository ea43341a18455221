/*
 * Ranks players by rating and answers the leaderboard and friends ranking routes. A rating is
 * worked out on demand from the account's stored Elo and the player's tally of recorded results,
 * so no finished rating is kept here. The leaderboard builds a Standing per known player, once
 * with tallies up to now and once with those at the week's start, and Ranking turns both into
 * ranks and trends. Hooks on the route table feed results into the same tallies and put the
 * resulting rating into profiles.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/player_profiles.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/social_store.h"
#include "server/service/standings.h"
#include "server/service/standings_store.h"
#include "records/web/friends_ranking_data.h"
#include "records/web/leaderboard_response.h"
#include "records/web/leaderboard_type.h"
#include "records/web/match_result_request.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::LeaderboardType;
using QuendraService::LeagueUserData;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// Lines a ranking lists; the caller's own line comes on top of them.
constexpr size_t kListedLines = 100;

// Unix time in seconds with the fraction kept, the unit in which results are stored and tallies
// are cut off.
double Seconds(DateTime at) {
    return static_cast<double>(at.Ticks() - DateTime::UnixEpochTicks) / static_cast<double>(TimeSpan::TicksPerSecond);
}

// One player as every ranking sees them.
struct Standing {
    QuendraService::UserData Profile;
    std::int32_t Rating = 0;
    // Meaningful only when RankedAtWeekStart is set; otherwise it stays 0 and must not be ranked.
    std::int32_t RatingAtWeekStart = 0;
    bool RankedAtWeekStart = false;
    std::int16_t PassRank = 1;
};

// Builds a Standing for each player the store knows, skipping ids that no longer have an account.
// Both ratings start from the same account Elo, so they differ only by the tallies taken at the
// two cutoffs.
std::vector<Standing> StandingsOf(RouteCall& call, StandingsStore& store, DateTime now) {
    // The cutoff is a second past now, so a result stored with the current time lies before it.
    const auto current = store.Tallies(Seconds(now) + 1);
    const auto before = store.Tallies(Seconds(Standings::WeekStart(now)));
    std::vector<Standing> all;
    for (const std::string& id : store.Players()) {
        const auto account = call.Store.Get(id);
        if (!account) continue;
        Standing s;
        s.Profile = FullProfileOf(call, *account);
        const auto tally = current.find(id);
        const auto earlier = before.find(id);
        // Computed from the account's Elo and this player's own tally rather than taken from
        // Profile.Elo. A player without results gets an empty tally.
        s.Rating = Standings::Rating(account->Elo, tally == current.end() ? StandingsStore::Tally{} : tally->second);
        s.RankedAtWeekStart = earlier != before.end();
        if (s.RankedAtWeekStart) s.RatingAtWeekStart = Standings::Rating(account->Elo, earlier->second);
        // Each ten stars raise the rank by one, starting from 1: 9 stars give rank 1, 10 give rank
        // 2 and 25 give rank 3. Without progress data the rank stays 1.
        if (s.Profile.UserSeasonProgressData)
            s.PassRank = static_cast<std::int16_t>(s.Profile.UserSeasonProgressData->TotalStarsGained / 10 + 1);
        all.push_back(std::move(s));
    }
    return all;
}

// An empty rankBefore means the player had no rank to compare with when the week began.
LeagueUserData LineOf(const Standing& s, std::int32_t rank, std::optional<std::int32_t> rankBefore) {
    LeagueUserData line;
    line.UserId = s.Profile.UserId;
    line.Rank = rank;
    line.FacebookId = s.Profile.FacebookId;
    line.Name = s.Profile.Name;
    line.DisplayName = s.Profile.DisplayName.empty() ? s.Profile.Name : s.Profile.DisplayName;
    line.Elo = s.Rating;
    line.FlagShown = s.Profile.FlagShown;
    line.Location = s.Profile.Location;
    line.ImageUrl = s.Profile.ImageUrl;
    line.AppleId = s.Profile.AppleId;
    line.UserKorvelPassRank = s.PassRank;
    line.Trend = static_cast<QuendraService::RankingPlayerTrendType>(Standings::Trend(rankBefore, rank));
    return line;
}

// The ranking of `players` (season: by season-pass rank, then rating; the others by rating), with the
// trend against the ranking as it stood when the week began.
QuendraService::LeaderboardData Ranking(const std::vector<const Standing*>& players, LeaderboardType kind,
                                        const std::string& callerId, DateTime now) {
    std::vector<Standings::Entry> nowEntries, beforeEntries;
    for (const Standing* s : players) {
        // The factor puts the pass rank above the rating in one sort key: rank 3 with rating 1200
        // gives 3001200 and beats rank 2 with rating 1900, 2001900. This holds while ratings stay
        // from 0 to 999999. The current pass rank goes into both lists, so stars gained this week
        // do not show in the trend.
        const std::int64_t season =
            kind == LeaderboardType::SeasonLeaderboard ? std::int64_t{s->PassRank} * 1'000'000 : 0;
        nowEntries.push_back({s->Profile.UserId, season + s->Rating});
        if (s->RankedAtWeekStart) beforeEntries.push_back({s->Profile.UserId, season + s->RatingAtWeekStart});
    }
    const auto ranks = Standings::Ranks(nowEntries);
    const auto ranksBefore = Standings::Ranks(beforeEntries);
    std::vector<LeagueUserData> lines;
    std::optional<LeagueUserData> own;
    for (const Standing* s : players) {
        const auto before = ranksBefore.find(s->Profile.UserId);
        LeagueUserData line = LineOf(*s, ranks.at(s->Profile.UserId),
                                     before == ranksBefore.end() ? std::nullopt : std::optional(before->second));
        // Copied before the move and before the list is cut, so a caller ranked below the listed
        // lines still gets their own line.
        if (line.UserId == callerId) own = line;
        lines.push_back(std::move(line));
    }
    // Stable, so players sharing a rank keep the order in which they were passed in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LeagueUserData& a, const LeagueUserData& b) { return a.Rank < b.Rank; });
    // The size check matters: resize on a shorter list would pad it with blank lines.
    if (lines.size() > kListedLines) lines.resize(kListedLines);
    QuendraService::LeaderboardData data;
    data.RankingPlayers = std::move(lines);
    data.User = own;
    data.NextCalculationTime = Standings::NextWeekStart(now);
    return data;
}

RouteReply Leaderboard(RouteCall& call, StandingsStore& store) {
    char* end = nullptr;
    const long number = std::strtol(call.Body.c_str(), &end, 10);
    // Refuses a body with no leading number or one outside 1 to 3, before the cast to the enum.
    // Text after the number is ignored.
    if (end == call.Body.c_str() || number < 1 || number > 3) return RouteReply::Fail();
    const auto kind = static_cast<LeaderboardType>(number);
    // Must come before StandingsOf, so that a caller who has not played yet is among the players
    // ranked.
    store.AddPlayer(call.UserId);
    const DateTime now = DateTime::UtcNow();
    const std::vector<Standing> all = StandingsOf(call, store, now);
    const auto me =
        std::find_if(all.begin(), all.end(), [&](const Standing& s) { return s.Profile.UserId == call.UserId; });
    if (me == all.end()) return {ResponseCode::RecordNotFound, "null"};
    // Points into `all`, which must stay alive and unchanged until Ranking returns.
    std::vector<const Standing*> players;
    for (const Standing& s : all)
        if (kind != LeaderboardType::CountryLeaderboard || s.Profile.Location == me->Profile.Location)
            players.push_back(&s);
    QuendraService::LeaderboardResponse response;
    response.Location = me->Profile.Location;
    response.LeaderboardData = Ranking(players, kind, call.UserId, now);
    return {ResponseCode::Success, Json::Write(response)};
}

// The caller and their friends; nobody to rank while they have no friend.
RouteReply FriendsRanking(RouteCall& call, StandingsStore& store, SocialStore& social) {
    store.AddPlayer(call.UserId);
    std::vector<std::string> ids;
    for (const auto& relation : social.RelationsOf(call.UserId))
        if (relation.Friend) ids.push_back(relation.OtherId);
    QuendraService::FriendsRankingData data;
    // Makes the list present but empty, so the early reply for a caller without friends still
    // carries a list.
    data.RankingPlayers.emplace();
    if (ids.empty()) return {ResponseCode::Success, Json::Write(data)};
    // The caller comes first and friends follow in relation order; the lines are not sorted, and
    // each goes out with rank 0.
    ids.insert(ids.begin(), call.UserId);
    const DateTime now = DateTime::UtcNow();
    const auto tallies = store.Tallies(Seconds(now) + 1);
    for (const std::string& id : ids) {
        const auto account = call.Store.Get(id);
        if (!account) continue;
        Standing s;
        s.Profile = FullProfileOf(call, *account);
        const auto tally = tallies.find(id);
        s.Rating = Standings::Rating(account->Elo, tally == tallies.end() ? StandingsStore::Tally{} : tally->second);
        LeagueUserData line = LineOf(s, 0, std::nullopt);
        // LineOf sets a trend even without an earlier rank, so it is cleared here.
        line.Trend.reset();
        line.PlayerOnlineState = call.Hub.IsConnected(id) ? QuendraService::PlayerOnlineState::Available
                                                          : QuendraService::PlayerOnlineState::Offline;
        data.RankingPlayers->push_back(std::move(line));
    }
    return {ResponseCode::Success, Json::Write(data)};
}

} // namespace

// The handlers keep references to both stores, so the stores must outlive the table.
void AddLeaderboardRoutes(RouteTable& table, StandingsStore& store, SocialStore& social) {
    // The season route and the other ranking route differ only in spelling: one handler, the body says which.
    table.Add(Routes::GetLeaderboard, true, [&store](RouteCall& call) { return Leaderboard(call, store); });
    table.Add(Routes::GetFriendsRanking, true,
              [&store, &social](RouteCall& call) { return FriendsRanking(call, store, social); });
    // Every result the service records counts towards the standings but a friend duel's, which moves no
    // rating. A result that lifts the rating into a higher division sends the division-up notice.
    table.Additions.Result.push_back(
        [&store](RouteCall& call, const QuendraService::MatchResultRequest& request, bool won) {
            if (request.MatchType == QuendraService::MatchType::Friendly) return;
            const auto account = call.Store.Get(call.UserId);
            if (!account) return;
            const double now = Seconds(DateTime::UtcNow());
            // Read before AddResult, since afterwards the old rating could no longer be told from
            // the new one. Both readings use the same cutoff.
            const std::int32_t before = Standings::Rating(account->Elo, store.TallyOf(call.UserId, now + 1));
            // A result the store does not take ends here, so it brings neither a notice nor an
            // achievement.
            if (!store.AddResult(request.RequestId, call.UserId, won, static_cast<std::int32_t>(request.GameType), now))
                return;
            const std::int32_t after = Standings::Rating(account->Elo, store.TallyOf(call.UserId, now + 1));
            const auto& divisions = call.Content.GameData().Divisions;
            if (!divisions) return;
            if (const auto risen = Standings::RisenDivision(*divisions, before, after)) {
                call.Hub.Push(call.UserId, "WebConnection", "OnPlayerDivisionUp", std::to_string(*risen));
                const Achievement reached{Achievement::Kind::Division, *risen};
                if (call.Additions) RouteAdditions::Apply(call.Additions->Achieved, call, reached);
            }
        });
    // The profile's rating follows the recorded results.
    table.Additions.Profile.push_back([&store](RouteCall& call, QuendraService::UserData& user) {
        // Expects user.Elo to hold the stored base; running this twice on one profile would apply
        // the tally to an already adjusted rating.
        user.Elo = Standings::Rating(user.Elo, store.TallyOf(call.UserId, Seconds(DateTime::UtcNow()) + 1));
    });
}

} // namespace Quendra
