/*
 * Forwards interstitial requests to the shared advert service; ShowInterstitial returns at once
 * and leaves the waiting to a coroutine.
 */
#include "services/interstitial_ad_manager.h"

#include "platform/engine/wait.h"
#include "services/quendra_iron_source.h"
#include "web/web_api_connection.h"

namespace Quendra {

void InterstitialAdManager::Initialize(WebApiConnection* webConnection) {
    mWebConnection = Ref<WebApiConnection>(webConnection);
}

void InterstitialAdManager::LoadInterstitial() { QuendraIronSource::Instance()->LoadInterstitial(); }

bool InterstitialAdManager::IsInterstitialReady() const { return QuendraIronSource::Instance()->IsInterstitialReady(); }

void InterstitialAdManager::ShowInterstitial() { StartCoroutine(ShowWhenReady()); }

Routine InterstitialAdManager::ShowWhenReady() {
    // The first test comes without a wait, so ten attempts fall at about 0, 1 and so on to 9
    // seconds.
    for (int attempt = 0; attempt < SHOW_ATTEMPTS; ++attempt) {
        if (IsInterstitialReady()) {
            QuendraIronSource::Instance()->ShowInterstitial();
            co_return;
        }
        co_await Wait::Seconds(1.0f);
    }
}

} // namespace Quendra
