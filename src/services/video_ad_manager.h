#pragma once
#include <functional>
#include <optional>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/web/video_ad_data.h"
#include "records/web/video_ad_type.h"
#include "records/web/user_video_ads_data.h"
#include "web/response_result.h"

namespace Quendra {

class WebApiConnection;

// The rewarded videos of the game, a component on the "WebConnection" object: readiness from the
// counters of the game data, the video itself through the advert network, and the reward claim on the
// game server for the placements it pays. At most one video is in flight. Main thread.
class VideoAdManager : public KorvelBehaviour {
public:
    // A cool-down ending within this time does not block the timed readiness test.
    static constexpr std::int64_t COOLDOWN_GRACE_TICKS = 3 * 60 * TimeSpan::TicksPerSecond;
    // The lobby placement's cool-down after every paid video.
    static constexpr std::int64_t LOBBY_COOLDOWN_TICKS = 30 * 60 * TimeSpan::TicksPerSecond;

    using VideoAdAction = std::function<void(QuendraService::VideoAdType)>;

    // The manager of the connection; none without a connection.
    static VideoAdManager* Of(const WebApiConnection* webConnection);
    // Whether this manager claims the reward of a watched video of the placement on the game server; the
    // others are paid by their screens' own requests.
    static bool ClaimsReward(QuendraService::VideoAdType videoAdType);

    // Keeps the connection and follows its logins and the network's rewards (once, by the connection).
    void Initialize(WebApiConnection* webConnection);

    // Whether a video of the placement may be offered now (counter test only).
    bool IsVideoAdReady(QuendraService::VideoAdType videoAdType);
    // The same with the cool-down test; `watchableDateTime` is the time the placement is free again.
    bool IsVideoAdReady(QuendraService::VideoAdType videoAdType, std::optional<DateTime>& watchableDateTime);
    // Shows a rewarded video for the placement (with the item to recharge for RechargeItem).
    void ShowVideoAd(QuendraService::VideoAdType videoAdType, std::optional<Guid> itemId = std::nullopt);
    // A screen's video: adds its handlers (an empty one is skipped; `rewardArrived` only for a placement
    // this manager claims), then shows the video. The screen has tested readiness.
    void ShowVideoAd(QuendraService::VideoAdType videoAdType, VideoAdAction watched, VideoAdAction rewardArrived,
                     std::optional<Guid> itemId = std::nullopt);
    // The placement's reward amount, truncated.
    int GetVideoAdRewardAmount(QuendraService::VideoAdType videoAdType);

    // One-shot: every handler is removed after the event fires.
    Event<QuendraService::VideoAdType> VideoAdWatched;
    Event<QuendraService::VideoAdType> GetVideoAdRewardResponseArrived;

    QuendraService::VideoAdType LastVideoAdType() const { return mLastVideoAdType; }
    int WatchCount() const { return mWatchCount; }
    // The clock the counters are tested against; the current UTC time unless a test sets one.
    std::function<DateTime()> UtcNow = [] { return DateTime::UtcNow(); };

protected:
    void OnDestroy() override;

private:
    void OnLoginSuccess();
    void OnRewardedVideoAdRewarded();
    void OnClaimReply(const ResponseResult& reply);
    // The counters and settings of the logged-in player's game data (empty without one).
    std::vector<QuendraService::UserVideoAdsData>* UserVideoAds();
    const std::vector<QuendraService::VideoAdData>* VideoAds();
    QuendraService::UserVideoAdsData* CounterOf(QuendraService::VideoAdType type);

    Ref<WebApiConnection> mWebConnection;
    QuendraService::VideoAdType mLastVideoAdType = QuendraService::VideoAdType::Lobby;
    std::optional<Guid> mItemGuid;
    int mWatchCount = 0;
    EventToken mLoginToken = 0;
    EventToken mRewardToken = 0;
};

} // namespace Quendra
