#include "platform/services/advert_network.h"
#include "platform/core/service_locator.h"

namespace Quendra {

AdvertNetwork& AdvertNetwork::Shared() {
    if (AdvertNetwork* provided = ServiceLocator::Find<AdvertNetwork>()) return *provided;
    // The null network: every load fails as not available.
    static AdvertNetwork network;
    return network;
}

void AdvertNetwork::LoadInterstitial() {
    ++mInterstitialLoads;
    InterstitialLoadFailed.Invoke(NotAvailableCode, NotAvailableDescription);
}

} // namespace Quendra
