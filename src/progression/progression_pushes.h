#pragma once
#include <string>

#include "frame/core/korvel_behaviour.h"

namespace Quendra {

class WebApiConnection;

// Turns the server's popup pushes of this subsystem into lobby popups: level-ups, division rises, trophies
// and season ranks that brought rewards. A component of the kept "WebConnection" object, so pushes that
// arrive during a match wait in the queue for the lobby. Main thread.
class ProgressionPushes : public KorvelBehaviour {
public:
    ProgressionPushes() = default;
    ProgressionPushes(const ProgressionPushes& other) : KorvelBehaviour(other) {}

    // Adds the component to the web connection's object once.
    static void Attach(WebApiConnection& web);
    // A push of (panel type number, JSON argument); an unreadable argument is logged and dropped.
    void OnPopupPush(int panelType, const std::string& argument);

protected:
    void OnDestroy() override;

private:
    WebApiConnection* mWeb = nullptr;
};

} // namespace Quendra
