#include "platform/services/advert_network.h"
#include "platform/core/service_locator.h"

#include <algorithm>

namespace Quendra {

AdvertNetwork& AdvertNetwork::Shared() { return ServiceLocator::Get<AdvertNetwork>("AdvertNetwork"); }

void AdvertNetwork::Init(const std::string& appKey, std::initializer_list<AdUnit> units) {
    const bool wellFormed = appKey.size() == 8 && std::all_of(appKey.begin(), appKey.end(), [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            });
    if (!wellFormed || mNull) return;
    const bool wasAvailable = IsRewardedVideoAvailable();
    mInitialized = true;
    for (AdUnit unit : units) (unit == AdUnit::RewardedVideo ? mRewardedVideo : mInterstitials) = true;
    if (IsRewardedVideoAvailable() != wasAvailable) RewardedVideoAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
}

void AdvertNetwork::SetFill(bool fill) {
    const bool wasAvailable = IsRewardedVideoAvailable();
    mFill = fill;
    if (!fill) mInterstitialReady = false;
    if (IsRewardedVideoAvailable() != wasAvailable) RewardedVideoAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
}

void AdvertNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        RewardedVideoShowFailed.Invoke(NotAvailableCode, NotAvailableDescription);
        return;
    }
    ++mVideosShown;
    RewardedVideoRewarded.Invoke("DefaultRewardedVideo");
}

void AdvertNetwork::LoadInterstitial() {
    ++mInterstitialLoads;
    if (!mInitialized || !mInterstitials || !mFill) {
        InterstitialLoadFailed.Invoke(NotAvailableCode, NotAvailableDescription);
        return;
    }
    mInterstitialReady = true;
    InterstitialReady.Invoke();
}

void AdvertNetwork::ShowInterstitial(const std::string&) {
    if (!mInterstitialReady) {
        InterstitialShowFailed.Invoke(NotAvailableCode, NotAvailableDescription);
        return;
    }
    mInterstitialReady = false;
    ++mInterstitialsShown;
    InterstitialShowSucceeded.Invoke();
}

} // namespace Quendra
