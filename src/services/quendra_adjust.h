#pragma once
#include <map>
#include <string>
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

class WebApiConnection;

// The app-wide wrapper over the attribution service, and the game's named events, which go to the
// attribution service, the engine's analytics and the web analytics alike. A failing call is only
// logged. Main thread.
class QuendraAdjust : public KorvelBehaviour {
public:
    static QuendraAdjust* Instance();

    // The settings the service starts with; the tokens are this deployment's.
    std::string appToken = "q3nd7ra2bo8k";
    int logLevel = 3;
    bool production = true;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    // The attribution token of the launch and of every named event.
    std::string LaunchToken = "l4unch";
    static const std::map<std::string, std::string>& EventTokens();

    // Starts the service, then tracks the launch.
    void Initialize(WebApiConnection* webConnection);
    void TrackSimpleEvent(const std::string& token);

    // A named event to the three sinks: its token, its name without attributes and, unless told
    // otherwise, a web-analytics event of that name in category, action and label with value 1.
    static void SendNamedEvent(const std::string& name, bool toWebAnalytics = true);
};

} // namespace Quendra
