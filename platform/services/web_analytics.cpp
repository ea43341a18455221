#include "platform/services/web_analytics.h"

#include "platform/core/console.h"

namespace Quendra {

Result<void> WebAnalytics::Fail(std::string why) const { return Result<void>::Fail("WebAnalytics: " + why); }

Result<void> WebAnalytics::Initialize(const std::string& mobileTrackingId, const std::string& webTrackingId,
                                      const std::string& /*appName*/, const std::string& /*appVersion*/,
                                      const std::string& /*bundleId*/, const std::string& /*userId*/,
                                      int sessionTimeoutSeconds) {
    // The application's identity only labels what a vendor would receive; nothing is sent here.
    if (mobileTrackingId.empty() && webTrackingId.empty()) return Fail("no tracking id");
    if (sessionTimeoutSeconds <= 0) return Fail("session timeout must be above 0 seconds");
    // The mobile property is the one an installed game reports to.
    mTrackingId = mobileTrackingId.empty() ? webTrackingId : mobileTrackingId;
    mInitialized = true;
    if (mLogLevel <= LogLevel::Info) Console::Info("WebAnalytics: initialised for " + mTrackingId);
    return Result<void>::Ok();
}

Result<void> WebAnalytics::StartSession() {
    if (!mInitialized) return Fail("StartSession before Initialize");
    mSessionActive = true;
    return Result<void>::Ok();
}

Result<void> WebAnalytics::StopSession() {
    if (!mInitialized) return Fail("StopSession before Initialize");
    mSessionActive = false;
    return Result<void>::Ok();
}

Result<void> WebAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                                    std::int64_t value) {
    if (!mInitialized) return Fail("LogEvent before Initialize");
    if (mEvents.size() >= RecordLimit) mEvents.pop_front();
    mEvents.push_back(WebAnalyticsEvent{category, action, label, value});
    if (mLogLevel <= LogLevel::Info)
        Console::Info("WebAnalytics event: " + category + " / " + action + " / " + label + " / " +
                      std::to_string(value));
    return Result<void>::Ok();
}

Result<void> WebAnalytics::LogScreen(const std::string& screenTitle) {
    if (!mInitialized) return Fail("LogScreen before Initialize");
    if (mScreens.size() >= RecordLimit) mScreens.pop_front();
    mScreens.push_back(screenTitle);
    return Result<void>::Ok();
}

} // namespace Quendra
