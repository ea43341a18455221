#pragma once
#include "platform/core/result.h"
#include "platform/services/web_analytics_event.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace Quendra {

// A web-analytics tracker (events of category, action, label and value, in sessions). No analytics vendor
// can be reached from this build: the tracker keeps the last RecordLimit events in memory and writes them
// to the console when its log level allows; nothing is ever sent anywhere. Calls before Initialize fail.
// Main thread only.
class WebAnalytics {
public:
    // Which lines the tracker writes to the console: its events at Info and below, failures always.
    enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };
    // Events kept in memory; older ones are dropped first.
    static constexpr std::size_t RecordLimit = 256;

    // Takes the tracking properties (failures are returned, not logged); fails when both tracking ids are
    // empty or the session timeout is not above 0 seconds.
    Result<void> Initialize(const std::string& mobileTrackingId, const std::string& webTrackingId,
                            const std::string& appName, const std::string& appVersion, const std::string& bundleId,
                            const std::string& userId, int sessionTimeoutSeconds);
    bool IsInitialized() const { return mInitialized; }
    void SetLogLevel(LogLevel level) { mLogLevel = level; }
    LogLevel GetLogLevel() const { return mLogLevel; }

    Result<void> StartSession();
    Result<void> StopSession();
    bool IsSessionActive() const { return mSessionActive; }

    // Records one event.
    Result<void> LogEvent(const std::string& category, const std::string& action, const std::string& label,
                          std::int64_t value);
    // Records one screen view.
    Result<void> LogScreen(const std::string& screenTitle);
    // The recorded screen views, oldest first.
    const std::deque<std::string>& Screens() const { return mScreens; }
    // The recorded events, oldest first.
    const std::deque<WebAnalyticsEvent>& Events() const { return mEvents; }

private:
    Result<void> Fail(std::string why) const;

    bool mInitialized = false;
    bool mSessionActive = false;
    LogLevel mLogLevel = LogLevel::Warning;
    std::string mTrackingId;
    std::deque<WebAnalyticsEvent> mEvents;
    std::deque<std::string> mScreens;
};

} // namespace Quendra
