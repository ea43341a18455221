#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class WebApiConnection;

// The interstitial adverts of the game, a component on the "WebConnection" object; the match asks it for
// one advert at game over. Main thread.
class InterstitialAdManager : public KorvelBehaviour {
  public:
    // Keeps the application's web connection (called once while the connection initialises).
    void Initialize(WebApiConnection* webConnection);
    // Asks the advert service to load an interstitial advert.
    void LoadInterstitial();
    bool IsInterstitialReady() const;

  private:
    Ref<WebApiConnection> mWebConnection;
};

} // namespace Quendra
