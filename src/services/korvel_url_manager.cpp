/*
 * Opens a link at once when it is the only one; otherwise a coroutine and the pause and focus
 * callbacks decide together whether the second is needed.
 */
#include "services/korvel_url_manager.h"

#include "platform/engine/wait.h"
#include "platform/services/link_opener.h"

namespace Quendra {

void KorvelUrlManager::OpenUrl(const std::string& url, const std::string& androidUrl) {
    if (androidUrl.empty()) {
        LinkOpener::Open(url);
        return;
    }
    // Set before opening, because the callbacks ignore a pause or focus loss while it is false.
    mUrlClicked = true;
    LinkOpener::Open(androidUrl);
    StartCoroutine(Fallback(url));
}

Routine KorvelUrlManager::Fallback(std::string url) {
    co_await Wait::Seconds(FALLBACK_SECONDS);
    if (!mLeftApp) LinkOpener::Open(url);
    mLeftApp = false;
    mUrlClicked = false;
}

void KorvelUrlManager::OnApplicationPause(bool paused) {
    if (paused && mUrlClicked) mLeftApp = true;
}

void KorvelUrlManager::OnApplicationFocus(bool focused) {
    if (!focused && mUrlClicked) mLeftApp = true;
}

} // namespace Quendra
