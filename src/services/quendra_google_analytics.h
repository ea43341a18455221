#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/services/web_analytics.h"
#include "platform/services/web_analytics_event.h"

#include <cstdint>
#include <string>

namespace Quendra {

// The app-wide wrapper over the web-analytics tracker. A failing call never reaches the caller: it is
// logged and the caller goes on. Main thread.
class QuendraGoogleAnalytics : public KorvelBehaviour {
public:
    // The wrapper of the application, found or created on first use.
    static QuendraGoogleAnalytics* Instance();

    // Initialises the tracker with the configuration values (the session timeout in seconds as text),
    // starts a session and lowers the tracker's console output to errors.
    void Initialize(const std::string& sessionTimeout, const std::string& mobileTrackingId,
                    const std::string& webTrackingId, const std::string& bundleName, const std::string& version,
                    const std::string& appName, const std::string& userId);
    // Records one event.
    void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    // Records one screen view.
    void SendScreen(const std::string& screenTitle);
    void StartSession();
    void StopSession();
    // The tracker this wrapper drives.
    const WebAnalytics& Tracker() const { return mTracker; }

protected:
    void OnDestroy() override;

private:
    WebAnalytics mTracker;
};

} // namespace Quendra
