#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/routine.h"

namespace Quendra {

// Opens outside links for the whole run, a component of the "WebConnection" object: the device link
// first and, when the game was not left within a second, the other link as the fallback.
class KorvelUrlManager : public KorvelBehaviour {
public:
    KorvelUrlManager() = default;
    KorvelUrlManager(const KorvelUrlManager& other) : KorvelBehaviour(other) {}

    static constexpr float FALLBACK_SECONDS = 1.0f;

    void OpenUrl(const std::string& url, const std::string& androidUrl);
    bool IsFallbackPending() const { return mUrlClicked; }

protected:
    void OnApplicationPause(bool paused) override;
    // A desktop does not pause the game when the opened page comes to the front; the window loses its
    // focus instead, and that is leaving the game as well.
    void OnApplicationFocus(bool focused) override;

private:
    Routine Fallback(std::string url);

    bool mUrlClicked = false;
    bool mLeftApp = false;
};

} // namespace Quendra
