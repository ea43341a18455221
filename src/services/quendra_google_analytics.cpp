/*
 * Wraps one web-analytics tracker and turns its failed results into log entries, so callers get no
 * error back. Initialize checks the timeout text, sets up the tracker and then opens the session;
 * a failure in either of the first two steps ends it early. The session is closed when the
 * component is destroyed.
 */
#include "services/quendra_google_analytics.h"

#include "frame/log/logger.h"
#include "services/app_singleton.h"

#include <charconv>

namespace Quendra {

QuendraGoogleAnalytics* QuendraGoogleAnalytics::Instance() {
    return AppSingleton<QuendraGoogleAnalytics>("QuendraGoogleAnalytics");
}

void QuendraGoogleAnalytics::Initialize(const std::string& sessionTimeout, const std::string& mobileTrackingId,
                                        const std::string& webTrackingId, const std::string& bundleName,
                                        const std::string& version, const std::string& appName,
                                        const std::string& userId) {
    int timeoutSeconds = 0;
    const char* end = sessionTimeout.data() + sessionTimeout.size();
    // The whole text must be a number: "1800" is accepted, while "30m" stops at the m, short of
    // the end, and is refused. Empty text, a leading space or a value too large for an int is
    // refused as well.
    const auto [stop, error] = std::from_chars(sessionTimeout.data(), end, timeoutSeconds);
    if (error != std::errc() || stop != end) {
        Logger::LogError("QuendraGoogleAnalytics.Initialize failed: session timeout '" + sessionTimeout +
                         "' is not a whole number");
        return;
    }
    const Result<void> started =
        mTracker.Initialize(mobileTrackingId, webTrackingId, appName, version, bundleName, userId, timeoutSeconds);
    if (!started) {
        Logger::LogError("QuendraGoogleAnalytics.Initialize failed: " + started.Error());
        return;
    }
    // Reached only with an initialised tracker. A session that fails to start is logged inside,
    // and the log level is still set.
    StartSession();
    mTracker.SetLogLevel(WebAnalytics::LogLevel::Error);
}

void QuendraGoogleAnalytics::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                                       std::int64_t value) {
    const Result<void> sent = mTracker.LogEvent(category, action, label, value);
    if (!sent) Logger::LogError("QuendraGoogleAnalytics.SendEvent error" + sent.Error());
}

void QuendraGoogleAnalytics::SendScreen(const std::string& screenTitle) {
    const Result<void> sent = mTracker.LogScreen(screenTitle);
    if (!sent) Logger::LogError("QuendraGoogleAnalytics.SendScreen error : " + sent.Error());
}

void QuendraGoogleAnalytics::StartSession() {
    const Result<void> started = mTracker.StartSession();
    if (!started) Logger::LogError("QuendraGoogleAnalytics.StartSession error : " + started.Error());
}

void QuendraGoogleAnalytics::StopSession() {
    const Result<void> stopped = mTracker.StopSession();
    if (!stopped) Logger::LogError("QuendraGoogleAnalytics.StopSession error : " + stopped.Error());
}

void QuendraGoogleAnalytics::OnDestroy() {
    // The test avoids stopping a session that never began, for example after a refused timeout, or
    // one already stopped through StopSession.
    if (mTracker.IsSessionActive()) StopSession();
}

} // namespace Quendra
