#include "services/interstitial_ad_manager.h"

#include "services/quendra_iron_source.h"
#include "web/web_api_connection.h"

namespace Quendra {

void InterstitialAdManager::Initialize(WebApiConnection* webConnection) {
    mWebConnection = Ref<WebApiConnection>(webConnection);
}

void InterstitialAdManager::LoadInterstitial() { QuendraIronSource::Instance()->LoadInterstitial(); }

bool InterstitialAdManager::IsInterstitialReady() const {
    return QuendraIronSource::Instance()->IsInterstitialReady();
}

} // namespace Quendra
