/*
 * Runs a rewarded video from offer to payment. A login starts the advert network; a screen then
 * tests readiness against the player's counters and calls ShowVideoAd, which remembers the
 * placement and item, lowers the counter and asks for the video. The reward event carries no
 * placement, so OnRewardedVideoAdRewarded relies on those remembered values to tell the screens
 * and, for placements that ClaimsReward accepts, to post the claim. OnClaimReply then updates the
 * wallet, tells the waiting screens and restarts the lobby cool-down.
 */
#include "services/video_ad_manager.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "services/quendra_iron_source.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "records/web/video_ad_request.h"
#include "records/web/video_ad_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::UserVideoAdsData;
using QuendraService::VideoAdType;

VideoAdManager* VideoAdManager::Of(const WebApiConnection* webConnection) {
    return webConnection ? webConnection->VideoAdManager.Get() : nullptr;
}

bool VideoAdManager::ClaimsReward(VideoAdType videoAdType) {
    return videoAdType != VideoAdType::ContinueChallenge && videoAdType != VideoAdType::HighLowGame &&
           videoAdType != VideoAdType::LuckySpin;
}

void VideoAdManager::Initialize(WebApiConnection* webConnection) {
    mWebConnection = Ref<WebApiConnection>(webConnection);
    // A non-zero token means already subscribed, so a repeated call does not add a second handler
    // and claim a reward twice.
    if (webConnection && !mLoginToken)
        mLoginToken = webConnection->LoginSuccess.Add(this, [this] { OnLoginSuccess(); });
    if (!mRewardToken)
        mRewardToken = QuendraIronSource::RewardedVideoAdRewarded.Add(this, [this] { OnRewardedVideoAdRewarded(); });
}

void VideoAdManager::OnDestroy() {
    // The connection may already be gone, hence the check through the handle; the reward event is
    // static and outlives this object, so its handler has to be taken off here.
    if (WebApiConnection* web = mWebConnection.Get(); web && mLoginToken) web->LoginSuccess.Remove(mLoginToken);
    if (mRewardToken) QuendraIronSource::RewardedVideoAdRewarded.Remove(mRewardToken);
    mLoginToken = mRewardToken = 0;
}

void VideoAdManager::OnLoginSuccess() {
    const WebApiConnection* web = mWebConnection.Get();
    if (!web || !web->PlayerData || !web->PlayerData->UserData) return;
    QuendraIronSource::Instance()->Initialize(web->PlayerData->UserData->UserId);
}

std::vector<UserVideoAdsData>* VideoAdManager::UserVideoAds() {
    WebApiConnection* web = mWebConnection.Get();
    if (!web || !web->PlayerData || !web->PlayerData->GameData) return nullptr;
    auto& counters = web->PlayerData->GameData->UserVideoAdsData;
    // Points into the live game data, so ShowVideoAd and OnClaimReply change the player's counters
    // in place. Do not keep the pointer once that data is replaced.
    return counters ? &*counters : nullptr;
}

const std::vector<QuendraService::VideoAdData>* VideoAdManager::VideoAds() {
    WebApiConnection* web = mWebConnection.Get();
    if (!web || !web->PlayerData || !web->PlayerData->GameData || !web->PlayerData->GameData->VideoAdsData)
        return nullptr;
    return &web->PlayerData->GameData->VideoAdsData->VideoAds;
}

UserVideoAdsData* VideoAdManager::CounterOf(VideoAdType type) {
    if (auto* counters = UserVideoAds())
        for (auto& counter : *counters)
            if (counter.AdType == type) return &counter;
    return nullptr;
}

bool VideoAdManager::IsVideoAdReady(VideoAdType videoAdType) {
    if (WebApiConnection::IsOfflineModeEnabled) return false;
    const UserVideoAdsData* counter = CounterOf(videoAdType);
    if (!counter) return false;
    Logger::Log("WatchCount :" + std::to_string(counter->CountRemaining) + " from Video Type " +
                    std::string(EnumName(videoAdType)),
                Logger::LogLevel::Debug_1);
    return counter->CountRemaining > 0 && QuendraIronSource::Instance()->IsVideoAdReady();
}

bool VideoAdManager::IsVideoAdReady(VideoAdType videoAdType, std::optional<DateTime>& watchableDateTime) {
    watchableDateTime.reset();
    if (WebApiConnection::IsOfflineModeEnabled) return false;
    const UserVideoAdsData* counter = CounterOf(videoAdType);
    if (!counter) return false;
    const QuendraService::VideoAdData* settings = nullptr;
    if (const auto* ads = VideoAds())
        for (const auto& ad : *ads)
            if (ad.Type == videoAdType) {
                settings = &ad;
                break;
            }
    mWatchCount = counter->CountRemaining;
    // Callers get the end of the cool-down even when the answer is false because of it, so a
    // screen can show the wait; with no views left it is taken back, since waiting it out would
    // not make the answer true.
    watchableDateTime = counter->CoolsDownAt;
    if (mWatchCount <= 0) {
        watchableDateTime.reset();
        return false;
    }
    if (!settings) return false;
    // With the grace of 3 minutes, at 12:00 a cool-down ending at 12:03 passes and one ending at
    // 12:04 blocks. The lobby's 30 minutes set by OnClaimReply therefore block for 27.
    if (counter->CoolsDownAt > UtcNow().AddTicks(COOLDOWN_GRACE_TICKS)) return false;
    return QuendraIronSource::Instance()->IsVideoAdReady();
}

void VideoAdManager::ShowVideoAd(VideoAdType videoAdType, std::optional<Guid> itemId) {
    mLastVideoAdType = videoAdType;
    mItemGuid = itemId;
    // The counter goes down when the video is asked for, watched to its end or not; a day after the
    // last cool-down the server has given the placement a new count.
    if (UserVideoAdsData* counter = CounterOf(videoAdType)) {
        // A cool-down that ended 24 hours ago or more sets the count to 1 whatever it was;
        // otherwise 3 becomes 2. A cool-down still running gives a negative difference and takes
        // the second way.
        const bool newDay = (UtcNow() - counter->CoolsDownAt).Ticks >= TimeSpan::TicksPerDay;
        counter->CountRemaining = newDay ? 1 : counter->CountRemaining - 1;
        Logger::Log(std::string(newDay ? "GetReaminingWatchCount Flag 1 uservideoads coolsdownat = "
                                       : "GetReaminingWatchCount Flag 2 uservideoads countremaining = ") +
                        counter->CoolsDownAt.ToString() +
                        " /uservideoads countremaining = " + std::to_string(counter->CountRemaining),
                    Logger::LogLevel::Debug_1);
    }
    QuendraIronSource::Instance()->ShowVideo();
}

void VideoAdManager::ShowVideoAd(VideoAdType videoAdType, VideoAdAction watched, VideoAdAction rewardArrived,
                                 std::optional<Guid> itemId) {
    if (watched) VideoAdWatched.Add(this, std::move(watched));
    // A handler for a placement that is not claimed would get no reply of its own and would stay
    // to fire on another placement's claim.
    if (rewardArrived && ClaimsReward(videoAdType)) GetVideoAdRewardResponseArrived.Add(this, std::move(rewardArrived));
    ShowVideoAd(videoAdType, itemId);
}

int VideoAdManager::GetVideoAdRewardAmount(VideoAdType videoAdType) {
    if (const auto* ads = VideoAds())
        for (const auto& ad : *ads)
            if (ad.Type == videoAdType) return static_cast<int>(ad.Value);
    return 0;
}

void VideoAdManager::OnRewardedVideoAdRewarded() {
    // The watched handlers run for every placement and before any claim; for placements that are
    // not claimed here, this is the whole job.
    if (!VideoAdWatched.Empty()) {
        VideoAdWatched.Invoke(mLastVideoAdType);
        VideoAdWatched.Clear();
    }
    if (!ClaimsReward(mLastVideoAdType)) return;
    WebApiConnection* web = mWebConnection.Get();
    if (!web) return;
    QuendraService::VideoAdRequest request;
    request.Type = mLastVideoAdType;
    request.ItemId = mItemGuid;
    // The reply can come after this object is destroyed, so the callback holds a handle and drops
    // the reply then.
    web->PostData(std::string(QuendraService::WebRoutes::ClaimVideoAdReward), Json::Write(request),
                  [self = Ref<VideoAdManager>(this)](const ResponseResult& reply) {
                      if (VideoAdManager* manager = self.Get()) manager->OnClaimReply(reply);
                  });
}

void VideoAdManager::OnClaimReply(const ResponseResult& reply) {
    const bool success = reply.Status == QuendraService::ResponseCode::Success;
    // A failed reply's data is not parsed: the literal null takes its place, and the success test
    // below keeps that result from being used.
    const auto read = Json::Read<QuendraService::VideoAdResponse>(success ? reply.Data : std::string("null"));
    if (success && read.Ok()) {
        // The wallet is updated before the handlers run, so a screen that redraws from them reads
        // the new balances.
        if (WebApiConnection* web = mWebConnection.Get())
            web->UpdateUserCurrency(static_cast<std::int64_t>(read.Value().FinalChips), read.Value().FinalGolds);
        GetVideoAdRewardResponseArrived.Invoke(read.Value().Type);
        GetVideoAdRewardResponseArrived.Clear();
        // Any paid video puts the lobby's free video into its cool-down.
        if (auto* counters = UserVideoAds())
            for (auto& counter : *counters)
                if (counter.AdType == VideoAdType::Lobby) counter.CoolsDownAt = UtcNow().AddTicks(LOBBY_COOLDOWN_TICKS);
    } else {
        Logger::Log("Error at GetVideoAdRewardResponse: response.Status = " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Debug_1);
    }
    if (const UserVideoAdsData* lobby = CounterOf(VideoAdType::Lobby))
        Logger::Log("Response data cooldown" + lobby->CoolsDownAt.ToString(), Logger::LogLevel::Debug_1);
    mItemGuid.reset();
}

} // namespace Quendra
