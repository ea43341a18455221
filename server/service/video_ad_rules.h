#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>
#include "records/web/response_code.h"
#include "records/web/user_video_ads_data.h"
#include "records/web/video_ad_type.h"
#include "records/web/video_ads_data.h"

namespace Quendra {

class AdvertStore;

// The rewarded-video placements of the content and what each account may still watch of them today: the
// one judge of a placement's daily limit and cool-down, for the claim route and for the mini-game plays a
// video pays for alike. Safe from any thread.
class VideoAdRules {
public:
    // A video may be paid a little before its cool-down ends, as the client offers it 3 minutes early.
    static constexpr double COOLDOWN_LEEWAY_SECONDS = 180.0;

    // The placements of `file` (none when it is unreadable, which is logged).
    VideoAdRules(AdvertStore& store, const std::filesystem::path& file);

    AdvertStore& Store() { return mStore; }
    const QuendraService::VideoAdsData& Ads() const { return mAds; }
    const QuendraService::VideoAdData* Placement(QuendraService::VideoAdType type) const;
    // The account's counter of every placement, as the game data reports them.
    std::vector<QuendraService::UserVideoAdsData> CountersOf(const std::string& userId);

    // Counts one watched video of the placement when the account may watch one now and `pay` (what the
    // video buys) answers Success; otherwise nothing is counted and the answer is the refusal: a placement
    // the content lacks, the daily limit, the cool-down, or what `pay` answered. One video at a time is
    // judged, so two requests cannot both take the last one.
    QuendraService::ResponseCode Watch(const std::string& userId, QuendraService::VideoAdType type,
                                       const std::function<QuendraService::ResponseCode()>& pay);

private:
    QuendraService::UserVideoAdsData CounterOf(const std::string& userId, const QuendraService::VideoAdData& ad,
                                               double now);

    AdvertStore& mStore;
    QuendraService::VideoAdsData mAds;
    std::mutex mWatchMutex;
};

} // namespace Quendra
