#pragma once
#include <string>

namespace Quendra {

class WebApiConnection;

// The game server's log of custom analytics records. Fire and forget: the reply is not looked at and a
// failure is only logged. Main thread.
class QuendraCustomAnalytics {
public:
    static constexpr const char* Route = "log/logcustomanalyticsdata";

    // Posts a custom analytics record with this device's id; nothing while playing offline.
    static void SendCustomAnalyticsEvent(WebApiConnection* webConnection, const std::string& platform,
                                         const std::string& category, const std::string& value);
};

} // namespace Quendra
