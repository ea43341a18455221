#include "services/quendra_iron_source.h"

#include "frame/log/logger.h"
#include "platform/services/advert_network.h"
#include "services/app_singleton.h"

#include <utility>

namespace Quendra {

QuendraIronSource* QuendraIronSource::Instance() {
    return AppSingleton<QuendraIronSource>("QuendraIronSource");
}

void QuendraIronSource::LoadInterstitial() { AdvertNetwork::Shared().LoadInterstitial(); }

bool QuendraIronSource::IsInterstitialReady() const { return AdvertNetwork::Shared().IsInterstitialReady(); }

void QuendraIronSource::OnEnable() {
    if (mLoadFailedToken != 0) return;
    // The network outlives every scene: reach this wrapper through a handle.
    mLoadFailedToken = AdvertNetwork::Shared().InterstitialLoadFailed.Add(
        [self = Ref<QuendraIronSource>(this)](int code, std::string description) {
            if (QuendraIronSource* wrapper = self.Get())
                wrapper->OnInterstitialLoadFailed(code, std::move(description));
        });
}

void QuendraIronSource::OnDisable() {
    AdvertNetwork::Shared().InterstitialLoadFailed.Remove(mLoadFailedToken);
    mLoadFailedToken = 0;
}

void QuendraIronSource::OnInterstitialLoadFailed(int code, std::string description) {
    Logger::Log("InterstitialLoadFailedEvent, code: " + std::to_string(code) +
                ", description : " + description);
}

} // namespace Quendra
