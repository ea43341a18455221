#include "platform/services/advert_network.h"

namespace Quendra {

AdvertNetwork& AdvertNetwork::Shared() {
    static AdvertNetwork network;
    return network;
}

void AdvertNetwork::LoadInterstitial() {
    ++mInterstitialLoads;
    InterstitialLoadFailed.Invoke(NotAvailableCode, NotAvailableDescription);
}

} // namespace Quendra
