/*
 * Decides whether an account may be rewarded for a video now and reports what it has left. The
 * placements are read once, at construction, while the watch history lives in AdvertStore.
 * CounterOf combines the two; CountersOf hands the result out and Watch judges by it, so the
 * reported and the enforced limits come from the same sums.
 */
#include "server/service/video_ad_rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/service/advert_store.h"
#include "server/service/content_record.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime AtSeconds(double seconds) {
    // The cast drops whatever part of the time is smaller than one tick.
    return DateTime(DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond),
                    DateTimeKind::Utc);
}

} // namespace

VideoAdRules::VideoAdRules(AdvertStore& store, const std::filesystem::path& file)
    : mStore(store), mAds(ReadContentRecord<QuendraService::VideoAdsData>(file, "no rewarded videos")) {}

const QuendraService::VideoAdData* VideoAdRules::Placement(QuendraService::VideoAdType type) const {
    for (const auto& ad : mAds.VideoAds)
        if (ad.Type == type) return &ad;
    return nullptr;
}

QuendraService::UserVideoAdsData VideoAdRules::CounterOf(const std::string& userId,
                                                         const QuendraService::VideoAdData& ad, double now) {
    const AdvertStore::Watched watched = mStore.Of(userId, static_cast<std::int32_t>(ad.Type), now);
    QuendraService::UserVideoAdsData counter;
    counter.AdType = ad.Type;
    counter.VideoAdLimitType = QuendraService::VideoAdLimitType::Numerable;
    // Clamped at zero: a limit of 3 with 5 videos already counted today gives 0, not -2.
    counter.CountRemaining = std::max(0, ad.DailyLimit - watched.Today);
    // No earlier than today's start: the client takes a cool-down a day old for a new day's count.
    const double today = std::floor(now / 86400.0) * 86400.0;
    // At now = 200000 today starts at 172800. A video at 190000 with a cool-down of 3600 gives
    // 193600; one at 169000 gives 172600, which is raised to 172800. A LastAt of 0 counts as not
    // watched.
    counter.CoolsDownAt = AtSeconds(std::max(today, watched.LastAt > 0 ? watched.LastAt + ad.Cooldown : 0));
    return counter;
}

std::vector<QuendraService::UserVideoAdsData> VideoAdRules::CountersOf(const std::string& userId) {
    std::vector<QuendraService::UserVideoAdsData> counters;
    // One clock reading for the whole list, so no two counters fall on different days.
    const double now = NowSeconds();
    for (const auto& ad : mAds.VideoAds) counters.push_back(CounterOf(userId, ad, now));
    return counters;
}

ResponseCode VideoAdRules::Watch(const std::string& userId, QuendraService::VideoAdType type,
                                 const std::function<ResponseCode()>& pay) {
    const QuendraService::VideoAdData* ad = Placement(type);
    if (!ad) return ResponseCode::InvalidVideoType;
    // Held until the video is counted, through pay as well. The mutex is not recursive, so pay
    // must not call Watch on this object. The clock is read after the wait for the lock, not
    // before.
    const std::lock_guard lock(mWatchMutex);
    const double now = NowSeconds();
    const QuendraService::UserVideoAdsData counter = CounterOf(userId, *ad, now);
    if (counter.CountRemaining <= 0) return ResponseCode::DailyLimitExceeded;
    // For a cool-down ending at second 1000, a claim at 820 passes and one at 819 is refused.
    if (AtSeconds(now + COOLDOWN_LEEWAY_SECONDS) < counter.CoolsDownAt) return ResponseCode::RewardCooldownIsNotDone;
    const ResponseCode paid = pay();
    if (paid == ResponseCode::Success) mStore.Add(userId, static_cast<std::int32_t>(type), now);
    return paid;
}

} // namespace Quendra
