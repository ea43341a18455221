#pragma once
#include "platform/core/event.h"

#include <string>

namespace Quendra {

// The advert network that would fill interstitial adverts. No advert vendor can be reached from this
// build, so the network never holds an advert: every load ends in its load-failed event with
// NotAvailableCode, and nothing is ever ready to show. The requests are counted so that callers can be
// checked. Main thread only; the events are raised inside the call that caused them.
class AdvertNetwork {
  public:
    // The error code of a load that no vendor can fill.
    static constexpr int NotAvailableCode = 509;
    static constexpr const char* NotAvailableDescription = "not available: no advert network in this build";

    // The network of the process.
    // The network provided to the ServiceLocator, else this "not available" one.
    static AdvertNetwork& Shared();

    // Asks for an interstitial advert; the outcome arrives through the events.
    void LoadInterstitial();
    // Whether an interstitial is loaded and may be shown.
    bool IsInterstitialReady() const { return false; }
    // Interstitial loads asked for since the process started.
    int InterstitialLoadRequests() const { return mInterstitialLoads; }

    // A load could not be filled: error code and description.
    Event<int, std::string> InterstitialLoadFailed;

  private:
    int mInterstitialLoads = 0;
};

} // namespace Quendra
