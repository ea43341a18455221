#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/advert_store.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/video_ad_rules.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/match_result_request.h"
#include "records/web/tournament_tier_data.h"
#include "records/web/user_data.h"
#include "records/web/video_ad_request.h"
#include "records/web/video_ad_response.h"
#include "records/web/video_ads_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
using QuendraService::VideoAdType;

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
void OfferMatchVideo(RouteCall& call, VideoAdRules& rules, const QuendraService::MatchResultRequest& request,
                     bool won) {
    if (request.MatchType == QuendraService::MatchType::Friendly) return;
    const VideoAdType type = won ? VideoAdType::MultiplyMatchRewards : VideoAdType::RecoverTournamentEntry;
    const QuendraService::VideoAdData* ad = rules.Placement(type);
    if (!ad) return;
    const auto value = static_cast<std::int64_t>(ad->Value);
    const std::int64_t chips =
        won ? MatchChipReward(request, won) * std::max<std::int64_t>(0, value - 1)
            : static_cast<std::int64_t>(std::floor(ad->Value * TierEntryFee(call, request.GameType)));
    rules.Store().OfferMatchVideo(call.UserId, request.RequestId, static_cast<std::int32_t>(type), chips);
}

// Pays a watched video in chips: a placement's value, or what the last match offered. The placements whose
// screens claim in their own way (a continued challenge, the mini games) and item recharges are not paid here.
RouteReply Claim(RouteCall& call, VideoAdRules& rules) {
    const auto read = Json::Read<QuendraService::VideoAdRequest>(call.Body);
    if (!read.Ok() || !EnumIsDefined(read.Value().Type)) return RouteReply::Fail();
    const VideoAdType type = read.Value().Type;
    if (type == VideoAdType::ContinueChallenge || type == VideoAdType::HighLowGame || type == VideoAdType::LuckySpin ||
        type == VideoAdType::RechargeItem)
        return {ResponseCode::InvalidVideoType, "null"};
    std::optional<Account> account;
    const ResponseCode status = rules.Watch(call.UserId, type, [&] {
        std::int64_t chips = static_cast<std::int64_t>(rules.Placement(type)->Value);
        if (type == VideoAdType::MultiplyMatchRewards || type == VideoAdType::RecoverTournamentEntry) {
            // Once per match, and only for the placement its result offered.
            const auto offered = rules.Store().TakeMatchVideo(call.UserId, static_cast<std::int32_t>(type));
            if (!offered || *offered <= 0) return ResponseCode::NotAllowed;
            chips = *offered;
        }
        account = call.Store.ChangeWallet(call.UserId, chips, 0);
        return account ? ResponseCode::Success : ResponseCode::RecordNotFound;
    });
    if (status != ResponseCode::Success) return {status, "null"};
    QuendraService::VideoAdResponse response;
    response.FinalChips = static_cast<std::int32_t>(account->Chips);
    response.FinalGolds = static_cast<std::int32_t>(account->Gold);
    response.Type = type;
    response.UserVideoAdsData = rules.CountersOf(call.UserId);
    return {ResponseCode::Success, Json::Write(response)};
}

} // namespace

void AddAdvertRoutes(RouteTable& table, VideoAdRules& rules) {
    table.Add(QuendraService::WebRoutes::ClaimVideoAdReward, true,
              [&rules](RouteCall& call) { return Claim(call, rules); });
    // Ahead of the tournament's own hook, which ends a lost run: the run's entry fee is still known here.
    table.Additions.Result.insert(table.Additions.Result.begin(),
                                  [&rules](RouteCall& call, const QuendraService::MatchResultRequest& request,
                                           bool won) { OfferMatchVideo(call, rules, request, won); });
    table.Additions.GameData.push_back([&rules](RouteCall& call, QuendraService::GameData& data) {
        data.VideoAdsData = rules.Ads();
        data.UserVideoAdsData = rules.CountersOf(call.UserId);
    });
}

} // namespace Quendra
