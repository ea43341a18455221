#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/advert_store.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "web/records/game_data.h"
#include "web/records/login_data.h"
#include "web/records/match_result_request.h"
#include "web/records/tournament_tier_data.h"
#include "web/records/user_data.h"
#include "web/records/video_ad_request.h"
#include "web/records/video_ad_response.h"
#include "web/records/video_ads_data.h"
#include "web/records/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
using QuendraService::VideoAdType;

// A video may be paid a little before its cool-down ends, as the client offers it 3 minutes early.
constexpr double kCooldownLeewaySeconds = 180.0;

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime AtSeconds(double seconds) {
    return DateTime(DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond),
                    DateTimeKind::Utc);
}

QuendraService::VideoAdsData ReadAdverts(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto read = Json::Read<QuendraService::VideoAdsData>(text.str());
    if (!read.Ok()) {
        std::fprintf(stderr, "quendra_server: %s unreadable (%s); no rewarded videos\n", file.string().c_str(),
                     read.Error().c_str());
        return {};
    }
    return read.Value();
}

const QuendraService::VideoAdData* Placement(const QuendraService::VideoAdsData& ads, VideoAdType type) {
    for (const auto& ad : ads.VideoAds)
        if (ad.Type == type) return &ad;
    return nullptr;
}

QuendraService::UserVideoAdsData CounterOf(AdvertStore& store, const std::string& userId,
                                           const QuendraService::VideoAdData& ad, double now) {
    const AdvertStore::Watched watched = store.Of(userId, static_cast<std::int32_t>(ad.Type), now);
    QuendraService::UserVideoAdsData counter;
    counter.AdType = ad.Type;
    counter.VideoAdLimitType = QuendraService::VideoAdLimitType::Numerable;
    counter.CountRemaining = std::max(0, ad.DailyLimit - watched.Today);
    // No earlier than today's start: the client takes a cool-down a day old for a new day's count.
    const double today = std::floor(now / 86400.0) * 86400.0;
    counter.CoolsDownAt = AtSeconds(std::max(today, watched.LastAt > 0 ? watched.LastAt + ad.Cooldown : 0));
    return counter;
}

std::vector<QuendraService::UserVideoAdsData> CountersOf(AdvertStore& store, const std::string& userId,
                                                         const QuendraService::VideoAdsData& ads) {
    std::vector<QuendraService::UserVideoAdsData> counters;
    const double now = NowSeconds();
    for (const auto& ad : ads.VideoAds) counters.push_back(CounterOf(store, userId, ad, now));
    return counters;
}

// The chip entry fee of the tournament tier the caller is playing in that game, 0 outside one; read as the
// player's profile and login show them.
std::int64_t TierEntryFee(RouteCall& call, QuendraService::GameType gameType) {
    if (!call.Additions) return 0;
    // Read as an onlooker: the player is not shown this profile, so nothing it tells may be used up here.
    RouteCall figures = call;
    figures.Onlooker = true;
    QuendraService::UserData user;
    RouteAdditions::Apply(call.Additions->Profile, figures, user);
    QuendraService::LoginData login;
    RouteAdditions::Apply(call.Additions->Login, figures, login);
    if (!user.UserTournamentProgressList || !login.TournamentTierData) return 0;
    for (const auto& progress : *user.UserTournamentProgressList) {
        if (progress.GameType != gameType || !progress.CurrentTierIndex) continue;
        for (const auto& tier : *login.TournamentTierData)
            if (tier.IsEnabled && tier.GameType == gameType && tier.TierIndex == *progress.CurrentTierIndex)
                return tier.EntryChipFee;
    }
    return 0;
}

// What watching a video after this result pays: a win's chips multiplied by the placement's value (the
// extra share), or after a loss the value's share of the tier's entry fee. A friend duel offers none.
void OfferMatchVideo(RouteCall& call, AdvertStore& store, const QuendraService::VideoAdsData& ads,
                     const QuendraService::MatchResultRequest& request, bool won) {
    if (request.MatchType == QuendraService::MatchType::Friendly) return;
    const VideoAdType type = won ? VideoAdType::MultiplyMatchRewards : VideoAdType::RecoverTournamentEntry;
    const QuendraService::VideoAdData* ad = Placement(ads, type);
    if (!ad) return;
    const auto value = static_cast<std::int64_t>(ad->Value);
    const std::int64_t chips =
        won ? MatchChipReward(request, won) * std::max<std::int64_t>(0, value - 1)
            : static_cast<std::int64_t>(std::floor(ad->Value * TierEntryFee(call, request.GameType)));
    store.OfferMatchVideo(call.UserId, request.RequestId, static_cast<std::int32_t>(type), chips);
}

// Pays a watched video in chips: a placement's value, or what the last match offered. The placements whose
// screens claim in their own way (a continued challenge, the mini games) and item recharges are not paid here.
RouteReply Claim(RouteCall& call, AdvertStore& store, const QuendraService::VideoAdsData& ads) {
    const auto read = Json::Read<QuendraService::VideoAdRequest>(call.Body);
    if (!read.Ok() || !EnumIsDefined(read.Value().Type)) return RouteReply::Fail();
    const VideoAdType type = read.Value().Type;
    if (type == VideoAdType::ContinueChallenge || type == VideoAdType::HighLowGame || type == VideoAdType::LuckySpin ||
        type == VideoAdType::RechargeItem)
        return {ResponseCode::InvalidVideoType, "null"};
    const QuendraService::VideoAdData* ad = Placement(ads, type);
    if (!ad) return {ResponseCode::InvalidVideoType, "null"};
    const double now = NowSeconds();
    const QuendraService::UserVideoAdsData counter = CounterOf(store, call.UserId, *ad, now);
    if (counter.CountRemaining <= 0) return {ResponseCode::DailyLimitExceeded, "null"};
    if (AtSeconds(now + kCooldownLeewaySeconds) < counter.CoolsDownAt)
        return {ResponseCode::RewardCooldownIsNotDone, "null"};
    std::int64_t chips = static_cast<std::int64_t>(ad->Value);
    if (type == VideoAdType::MultiplyMatchRewards || type == VideoAdType::RecoverTournamentEntry) {
        // Once per match, and only for the placement its result offered.
        const auto offered = store.TakeMatchVideo(call.UserId, static_cast<std::int32_t>(type));
        if (!offered || *offered <= 0) return {ResponseCode::NotAllowed, "null"};
        chips = *offered;
    }
    const auto account = call.Store.ChangeWallet(call.UserId, chips, 0);
    if (!account) return {ResponseCode::RecordNotFound, "null"};
    store.Add(call.UserId, static_cast<std::int32_t>(type), now);
    QuendraService::VideoAdResponse response;
    response.FinalChips = static_cast<std::int32_t>(account->Chips);
    response.FinalGolds = static_cast<std::int32_t>(account->Gold);
    response.Type = type;
    response.UserVideoAdsData = CountersOf(store, call.UserId, ads);
    return {ResponseCode::Success, Json::Write(response)};
}

} // namespace

void AddAdvertRoutes(RouteTable& table, AdvertStore& store, const std::filesystem::path& contentFolder) {
    auto ads = std::make_shared<const QuendraService::VideoAdsData>(ReadAdverts(contentFolder / "adverts.json"));
    table.Add(QuendraService::WebRoutes::ClaimVideoAdReward, true,
              [&store, ads](RouteCall& call) { return Claim(call, store, *ads); });
    // Ahead of the tournament's own hook, which ends a lost run: the run's entry fee is still known here.
    table.Additions.Result.insert(table.Additions.Result.begin(),
                                  [&store, ads](RouteCall& call, const QuendraService::MatchResultRequest& request,
                                                bool won) { OfferMatchVideo(call, store, *ads, request, won); });
    table.Additions.GameData.push_back([&store, ads](RouteCall& call, QuendraService::GameData& data) {
        data.VideoAdsData = *ads;
        data.UserVideoAdsData = CountersOf(store, call.UserId, *ads);
    });
}

} // namespace Quendra
