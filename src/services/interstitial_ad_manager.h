#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class WebApiConnection;

// The interstitial adverts of the game, a component on the "WebConnection" object; the match asks it for
// one advert at game over. Main thread.
class InterstitialAdManager : public KorvelBehaviour {
public:
    // Readiness tests of one show, a second apart.
    static constexpr int SHOW_ATTEMPTS = 10;

    // Keeps the application's web connection (called once while the connection initialises).
    void Initialize(WebApiConnection* webConnection);
    // Asks the advert service to load an interstitial advert.
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    // Shows the interstitial as soon as one is ready, testing for up to ten seconds.
    void ShowInterstitial();

private:
    Routine ShowWhenReady();

    Ref<WebApiConnection> mWebConnection;
};

} // namespace Quendra
