/*
 * Passes advert calls straight to the shared advert network and turns the network's reward
 * callback into the static RewardedVideoAdRewarded event, which VideoAdManager listens to.
 * VideoAdManager calls Initialize after a login, when the player's id is known, and later asks for
 * readiness and shows videos through here. The one piece of state is mTokens: OnEnable fills it
 * with the event subscriptions, OnDisable empties it, and an empty list means not subscribed.
 */
#include "services/quendra_iron_source.h"

#include "frame/log/logger.h"
#include "platform/services/advert_network.h"
#include "services/app_singleton.h"

#include <utility>

namespace Quendra {

QuendraIronSource* QuendraIronSource::Instance() { return AppSingleton<QuendraIronSource>("QuendraIronSource"); }

void QuendraIronSource::Initialize(const std::string& userId) {
    AdvertNetwork& network = AdvertNetwork::Shared();
    // The player's id and the tracking flag are handed over before Init starts the network with
    // the two ad units.
    network.SetUserId(userId);
    network.ValidateIntegration();
    network.ShouldTrackNetworkState(true);
    network.Init(APP_KEY, {AdvertNetwork::AdUnit::RewardedVideo, AdvertNetwork::AdUnit::Interstitial});
}

void QuendraIronSource::ShowVideo() {
    if (AdvertNetwork::Shared().IsRewardedVideoAvailable()) AdvertNetwork::Shared().ShowRewardedVideo();
    else Logger::Log("QuendraIronSource.ShowVideo: no rewarded video available", Logger::LogLevel::Debug_1);
}

bool QuendraIronSource::IsVideoAdReady() const { return AdvertNetwork::Shared().IsRewardedVideoAvailable(); }

void QuendraIronSource::LoadInterstitial() { AdvertNetwork::Shared().LoadInterstitial(); }

bool QuendraIronSource::IsInterstitialReady() const { return AdvertNetwork::Shared().IsInterstitialReady(); }

void QuendraIronSource::ShowInterstitial() { AdvertNetwork::Shared().ShowInterstitial("DefaultInterstitial"); }

void QuendraIronSource::OnEnable() {
    // Tokens still held mean the handlers are in place; adding them again would raise each reward
    // twice.
    if (!mTokens.empty()) return;
    AdvertNetwork& network = AdvertNetwork::Shared();
    // The network outlives every scene: its handlers reach this wrapper through a handle.
    const Ref<QuendraIronSource> self(this);
    // This token must stay first: OnDisable finds the event of each token by its position, so the
    // push order here and the indices there change together.
    mTokens.push_back(network.RewardedVideoRewarded.Add(self.Get(), [self](std::string) {
        if (self.Get()) RewardedVideoAdRewarded.Invoke();
    }));
    mTokens.push_back(network.RewardedVideoShowFailed.AddStatic([](int code, std::string description) {
        Logger::Log("RewardedVideoAdShowFailedEvent, code: " + std::to_string(code) + ", description : " + description,
                    Logger::LogLevel::Debug_1);
    }));
    mTokens.push_back(network.InterstitialLoadFailed.AddStatic([](int code, std::string description) {
        Logger::Log("InterstitialLoadFailedEvent, code: " + std::to_string(code) + ", description : " + description);
    }));
    mTokens.push_back(network.InterstitialShowSucceeded.AddStatic([] { Logger::Log("InterstitialShowSuccessEvent"); }));
    mTokens.push_back(network.InterstitialShowFailed.AddStatic([](int code, std::string description) {
        Logger::Log("InterstitialShowFailEvent, code :  " + std::to_string(code) + ", description : " + description);
    }));
}

void QuendraIronSource::OnDisable() {
    AdvertNetwork& network = AdvertNetwork::Shared();
    // Five is the number of subscriptions made in OnEnable; a sixth needs a new count and its own
    // Remove here.
    if (mTokens.size() == 5) {
        network.RewardedVideoRewarded.Remove(mTokens[0]);
        network.RewardedVideoShowFailed.Remove(mTokens[1]);
        network.InterstitialLoadFailed.Remove(mTokens[2]);
        network.InterstitialShowSucceeded.Remove(mTokens[3]);
        network.InterstitialShowFailed.Remove(mTokens[4]);
    }
    mTokens.clear();
}

void QuendraIronSource::OnApplicationPause(bool paused) { AdvertNetwork::Shared().OnApplicationPause(paused); }

} // namespace Quendra
