/*
 * Sends custom events to the engine's analytics and frames the run with a launch and a quit event.
 * Initialize keeps the connection and the start time; the quit event, sent when the application
 * quits, measures from that time. Both events carry the new-user flag, read from the connection at
 * the moment of sending.
 */
#include "services/quendra_engine_analytics.h"

#include "frame/log/logger.h"
#include "platform/services/engine_analytics.h"
#include "services/app_singleton.h"
#include "web/web_api_connection.h"

namespace Quendra {

QuendraEngineAnalytics* QuendraEngineAnalytics::Instance() {
    return AppSingleton<QuendraEngineAnalytics>("QuendraEngineAnalytics");
}

std::string QuendraEngineAnalytics::IsNewUserText() const {
    // Without a connection the answer is "0", the same as for a returning user.
    const WebApiConnection* web = mWebConnection.Get();
    return web && web->IsNewUser ? "1" : "0";
}

void QuendraEngineAnalytics::Initialize(WebApiConnection* webConnection) {
    // Kept before the launch event, whose IsNewUser attribute is read through it.
    mWebConnection = Ref<WebApiConnection>(webConnection);
    if (GameObject* go = GetGameObject()) Object::DontDestroyOnLoad(go);
    mStartTime = std::chrono::system_clock::now();
    const Result<void> sent = EngineAnalytics::Shared().CustomEvent("applaunch", {{"IsNewUser", IsNewUserText()}});
    if (!sent) Logger::Log(Name() + " QuendraEngineAnalytics launch event: " + sent.Error());
}

void QuendraEngineAnalytics::SendEvent(const std::string& eventName,
                                       const std::optional<std::map<std::string, std::string>>& attributes) {
    // Absent attributes are sent as an empty map.
    const Result<void> sent =
        EngineAnalytics::Shared().CustomEvent(eventName, attributes.value_or(std::map<std::string, std::string>{}));
    if (!sent) Logger::Log(Name() + " QuendraEngineAnalytics.SendEvent " + eventName + " error " + sent.Error());
}

std::string QuendraEngineAnalytics::PlayTimeText(std::chrono::seconds played) {
    // The times come from the system clock, which can be set back during play, so a negative span
    // counts as zero.
    const long long total = played.count() < 0 ? 0 : played.count();
    // For 3725 seconds: 3725 / 3600 is 1, 3725 / 60 is 62 and 62 % 60 is 2, and 3725 % 60 is 5,
    // giving "1:2:5".
    return std::to_string(total / 3600) + ":" + std::to_string(total / 60 % 60) + ":" + std::to_string(total % 60);
}

void QuendraEngineAnalytics::SendQuitEvent() {
    mEndTime = std::chrono::system_clock::now();
    std::map<std::string, std::string> attributes;
    const std::string time = PlayTimeText(std::chrono::duration_cast<std::chrono::seconds>(mEndTime - mStartTime));
    if (!time.empty()) attributes["Time"] = time;
    attributes["IsNewUser"] = IsNewUserText();
    const Result<void> sent = EngineAnalytics::Shared().CustomEvent("appQuit", attributes);
    if (!sent) Logger::Log(Name() + " QuendraEngineAnalytics quit event: " + sent.Error());
}

void QuendraEngineAnalytics::OnApplicationQuit() { SendQuitEvent(); }

} // namespace Quendra
