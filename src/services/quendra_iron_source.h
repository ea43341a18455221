#pragma once
#include "platform/core/event.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace Quendra {

// The app-wide wrapper over the advert network: the game's advert calls go through it, and it logs what
// the network reports back. Subscribed to the network's events while enabled. Main thread.
class QuendraIronSource : public Behaviour {
public:
    // The advert network's application key for this build.
    static constexpr const char* APP_KEY = "5e1c7a93";
    // A shown rewarded video was rewarded.
    static inline Event<> RewardedVideoAdRewarded;

    // The wrapper of the application, found or created on first use.
    static QuendraIronSource* Instance();

    // Sets the player's id on the network, checks its integration, tracks the network state and starts
    // it for rewarded videos and interstitials.
    void Initialize(const std::string& userId);
    // Shows a rewarded video when one is available; else only logs.
    void ShowVideo();
    bool IsVideoAdReady() const;
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<EventToken> mTokens;
};

} // namespace Quendra
