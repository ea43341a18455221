#pragma once
#include "platform/core/event.h"
#include "platform/engine/behaviour.h"

#include <string>

namespace Quendra {

// The app-wide wrapper over the advert network: the game's advert calls go through it, and it logs what
// the network reports back. Subscribed to the network's events while enabled. Main thread.
class QuendraIronSource : public Behaviour {
  public:
    // The wrapper of the application, found or created on first use.
    static QuendraIronSource* Instance();

    // Asks the network to load an interstitial advert.
    void LoadInterstitial();
    bool IsInterstitialReady() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnInterstitialLoadFailed(int code, std::string description);

    EventToken mLoadFailedToken = 0;
};

} // namespace Quendra
