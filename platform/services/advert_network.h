#pragma once
#include "platform/core/service_locator.h"
#include "platform/core/event.h"

#include <initializer_list>
#include <string>

namespace Quendra {

// The advert network of rewarded videos and interstitial adverts. No advert vendor can be reached from
// this build, so the network is simulated: once initialised with a well-formed application key it holds
// its own house adverts (a rewarded video "plays" and rewards at once, an interstitial loads and shows at
// once) while it has fill; uninitialised, or without fill, nothing is available and loads fail with
// NotAvailableCode. Main thread only; the events are raised inside the call that caused them.
class AdvertNetwork {
public:
    // The error code of a request that no advert can fill.
    static constexpr int NotAvailableCode = 509;
    static constexpr const char* NotAvailableDescription = "not available: no advert network in this build";
    // The ad units the network can be initialised for.
    enum class AdUnit { RewardedVideo, Interstitial };

    AdvertNetwork() = default;
    // Never initialised, so every advert is not available.
    explicit AdvertNetwork(NullService) : mNull(true) {}
    // The network provided to the ServiceLocator, else the null network.
    static AdvertNetwork& Shared();

    void SetUserId(const std::string& userId) { mUserId = userId; }
    const std::string& UserId() const { return mUserId; }
    // Checks the integration: true when the network was initialised with a usable key.
    bool ValidateIntegration() const { return mInitialized; }
    void ShouldTrackNetworkState(bool track) { mTrackNetworkState = track; }
    // Starts the network for the ad units; a key that is not 8 lower-case hexadecimal characters leaves
    // it uninitialised (every advert not available).
    void Init(const std::string& appKey, std::initializer_list<AdUnit> units);
    bool IsInitialized() const { return mInitialized; }
    // The simulated network's fill: without it no advert is ever available.
    void SetFill(bool fill);

    bool IsRewardedVideoAvailable() const { return mInitialized && mRewardedVideo && mFill; }
    // Shows a rewarded video: rewarded at once when one is available, else a show failure.
    void ShowRewardedVideo();
    int RewardedVideosShown() const { return mVideosShown; }

    // Asks for an interstitial advert; the outcome arrives through the events.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return mInterstitialReady; }
    void ShowInterstitial(const std::string& placement);
    int InterstitialLoadRequests() const { return mInterstitialLoads; }
    int InterstitialsShown() const { return mInterstitialsShown; }

    // The application was paused (true) or resumed.
    void OnApplicationPause(bool paused) { mPaused = paused; }
    bool IsPaused() const { return mPaused; }

    Event<bool> RewardedVideoAvailabilityChanged;
    // A shown video rewards the player: the placement's name.
    Event<std::string> RewardedVideoRewarded;
    Event<int, std::string> RewardedVideoShowFailed;
    Event<> InterstitialReady;
    // A load could not be filled: error code and description.
    Event<int, std::string> InterstitialLoadFailed;
    Event<> InterstitialShowSucceeded;
    Event<int, std::string> InterstitialShowFailed;

private:
    bool mNull = false;
    std::string mUserId;
    bool mInitialized = false;
    bool mRewardedVideo = false;
    bool mInterstitials = false;
    bool mFill = true;
    bool mTrackNetworkState = false;
    bool mInterstitialReady = false;
    bool mPaused = false;
    int mInterstitialLoads = 0;
    int mInterstitialsShown = 0;
    int mVideosShown = 0;
};

} // namespace Quendra
