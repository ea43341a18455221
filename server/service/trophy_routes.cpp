#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/standings_store.h"
#include "server/service/trophy_store.h"
#include "records/web/match_result_request.h"
#include "records/web/trophy_item_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
using QuendraService::TrophyItemData;
namespace Routes = QuendraService::WebRoutes;

// One trophy of the content and what earns it: a season rank, the pass, a tier won, a division risen into,
// a number of matches or a level; a trophy without any of these is given only as a prize by its type.
struct TrophyRule {
    TrophyItemData Trophy;
    std::optional<std::int32_t> SeasonRank;
    bool KorvelPass = false;
    std::optional<std::int32_t> ChampionTierIndex;
    std::optional<std::int32_t> DivisionId;
    std::optional<std::int32_t> MatchesPlayed;
    std::optional<std::int32_t> Level;
    // Given again every time it is earned (counted up); otherwise once.
    bool Repeats = false;

    static const JsonRecordInfo& JsonInfo() {
        static const auto info = JsonRecord<TrophyRule>(
            "Quendra.TrophyRule", JsonField("Trophy", &TrophyRule::Trophy),
            JsonField("SeasonRank", &TrophyRule::SeasonRank), JsonField("KorvelPass", &TrophyRule::KorvelPass),
            JsonField("ChampionTierIndex", &TrophyRule::ChampionTierIndex),
            JsonField("DivisionId", &TrophyRule::DivisionId), JsonField("MatchesPlayed", &TrophyRule::MatchesPlayed),
            JsonField("Level", &TrophyRule::Level), JsonField("Repeats", &TrophyRule::Repeats));
        return info;
    }
    bool IsMedal() const { return MatchesPlayed || Level; }
};

struct TrophyContent {
    std::vector<TrophyRule> Trophies;

    static const JsonRecordInfo& JsonInfo() {
        static const auto info =
            JsonRecord<TrophyContent>("Quendra.TrophyContent", JsonField("Trophies", &TrophyContent::Trophies));
        return info;
    }
};

struct Trophies {
    std::vector<TrophyRule> Rules;
    TrophyStore Store;
    StandingsStore& Standings;

    Trophies(std::vector<TrophyRule> rules, ServiceDatabase& database, StandingsStore& standings)
        : Rules(std::move(rules)), Store(database), Standings(standings) {}
};

std::vector<TrophyRule> ReadRules(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "quendra_server: no trophy content at %s; no trophies\n", file.string().c_str());
        return {};
    }
    auto read = Json::Read<TrophyContent>(text.str());
    if (!read.Ok()) {
        std::fprintf(stderr, "quendra_server: %s unreadable: %s; no trophies\n", file.string().c_str(),
                     read.Error().c_str());
        return {};
    }
    return read.Value().Trophies;
}

TrophyItemData RecordOf(const TrophyRule& rule, const TrophyStore::Earned* earned) {
    TrophyItemData trophy = rule.Trophy;
    trophy.EarnedCount = earned ? earned->Count : 0;
    trophy.LastGivenDate.reset();
    if (earned && earned->Count > 0) trophy.LastGivenDate = DateTime(earned->LastGivenTicks, DateTimeKind::Utc);
    return trophy;
}

const TrophyRule* RuleOf(const Trophies& t, std::int32_t type) {
    for (const TrophyRule& rule : t.Rules)
        if (static_cast<std::int32_t>(rule.Trophy.TrophyType) == type) return &rule;
    return nullptr;
}

// Counts the trophy and tells a player in the game at once; one who is not is told by the next profile.
// `toldBefore`: the player already heard of it (a medal told before trophies were kept), so it is kept quietly.
void Give(Trophies& t, RouteCall& call, const TrophyRule& rule, bool toldBefore = false) {
    const auto type = static_cast<std::int32_t>(rule.Trophy.TrophyType);
    if (!rule.Repeats && t.Store.Has(call.UserId, type)) return;
    const TrophyStore::Earned earned = t.Store.Give(call.UserId, type, DateTime::UtcNow().Ticks());
    if (toldBefore) {
        t.Store.MarkTold(call.UserId, type);
    } else if (call.Hub.IsConnected(call.UserId)) {
        call.Hub.Push(call.UserId, "WebConnection", "OnTrophyGained", Json::Write(RecordOf(rule, &earned)));
        t.Store.MarkTold(call.UserId, type);
    }
}

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The medals the player's results and level have earned and that are not kept yet.
void GiveMedals(Trophies& t, RouteCall& call) {
    const auto account = call.Store.Get(call.UserId);
    if (!account) return;
    const std::int32_t played = t.Standings.TallyOf(call.UserId, NowSeconds() + 1).Played();
    const std::int32_t level = QuendraService::UserData::GetLevel(account->XP);
    for (const TrophyRule& rule : t.Rules) {
        if (!rule.IsMedal() || (rule.MatchesPlayed && played < *rule.MatchesPlayed) ||
            (rule.Level && level < *rule.Level))
            continue;
        const auto type = static_cast<std::int32_t>(rule.Trophy.TrophyType);
        if (t.Store.Has(call.UserId, type)) continue;
        Give(t, call, rule, !t.Standings.MarkTrophyTold(call.UserId, type));
    }
}

bool Earns(const TrophyRule& rule, const Achievement& a) {
    using Kind = Achievement::Kind;
    switch (a.What) {
    case Kind::SeasonRank: return rule.SeasonRank == a.Value;
    case Kind::KorvelPass: return rule.KorvelPass;
    case Kind::TierChampion: return rule.ChampionTierIndex == a.Value;
    case Kind::Division: return rule.DivisionId == a.Value;
    case Kind::Trophy: return static_cast<std::int32_t>(rule.Trophy.TrophyType) == a.Value;
    }
    return false;
}

void Achieved(Trophies& t, RouteCall& call, const Achievement& a) {
    bool any = false;
    for (const TrophyRule& rule : t.Rules)
        if (Earns(rule, a)) {
            any = true;
            Give(t, call, rule);
        }
    if (!any && a.What == Achievement::Kind::Trophy)
        std::fprintf(stderr, "quendra_server: trophy type %d is not in the trophy content; not given to %s\n", a.Value,
                     call.UserId.c_str());
}

// Every trophy of the content, with the caller's count and date where earned.
RouteReply TrophyData(Trophies& t, RouteCall& call) {
    if (!call.Store.Get(call.UserId)) return {ResponseCode::RecordNotFound, "null"};
    GiveMedals(t, call);
    const std::vector<TrophyStore::Earned> earned = t.Store.Of(call.UserId);
    std::vector<TrophyItemData> list;
    for (const TrophyRule& rule : t.Rules) {
        if (RuleOf(t, static_cast<std::int32_t>(rule.Trophy.TrophyType)) != &rule) continue;
        const TrophyStore::Earned* mine = nullptr;
        for (const auto& e : earned)
            if (e.TrophyType == static_cast<std::int32_t>(rule.Trophy.TrophyType)) mine = &e;
        list.push_back(RecordOf(rule, mine));
    }
    return {ResponseCode::Success, Json::Write(list)};
}

} // namespace

void AddTrophyRoutes(RouteTable& table, StandingsStore& standings, ServiceDatabase& database,
                     const std::filesystem::path& contentFolder) {
    auto t = std::make_shared<Trophies>(ReadRules(contentFolder / "trophies.json"), database, standings);
    table.Add(Routes::GetTrophyData, true, [t](RouteCall& call) { return TrophyData(*t, call); });
    table.Additions.Achieved.push_back([t](RouteCall& call, const Achievement& a) { Achieved(*t, call, a); });
    // The standings count a result before this runs (their routes are added first).
    table.Additions.Result.push_back(
        [t](RouteCall& call, const QuendraService::MatchResultRequest&, bool) { GiveMedals(*t, call); });
    // Trophies earned while the player was away are told with the next profile, once.
    table.Additions.Profile.push_back([t](RouteCall& call, QuendraService::UserData& user) {
        if (call.Onlooker) return;
        std::vector<TrophyItemData> untold;
        for (const TrophyStore::Earned& earned : t->Store.TakeUntold(call.UserId))
            if (const TrophyRule* rule = RuleOf(*t, earned.TrophyType)) untold.push_back(RecordOf(*rule, &earned));
        user.EarnedTrophies = std::move(untold);
    });
}

} // namespace Quendra
