#pragma once
#include <cstdint>
#include <string>

#include "frame/audio/sound_type.h"

namespace Quendra {

class WebApiConnection;

// What the panels need from the screen controller that owns them (the start-up screen's
// LoadingManager, the lobby's LobbyManager, the match's IngameUIManager). The controllers live in
// subsystems built on top of this one, so the panels reach them through these interfaces, which
// the controllers implement. Main thread only; a host outlives the panels it initialised.
class IPanelHost {
public:
    virtual ~IPanelHost() = default;
    // The application's web client as this host holds it (none in tests and offline set-ups).
    virtual WebApiConnection* GetWebConnection() = 0;
    // Plays an interface sound through the host's sound player.
    virtual void PlaySound(SoundType soundType, bool normalSoundVolume) = 0;
    // Sends a web-analytics event; never fails the caller.
    virtual void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                    int64_t value) = 0;
    // The player-facing text of a localization key (the key itself when it has none).
    virtual std::string Localize(const std::string& key) = 0;
};

} // namespace Quendra
