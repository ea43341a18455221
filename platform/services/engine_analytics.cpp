#include "platform/services/engine_analytics.h"

#include <algorithm>
#include "platform/core/service_locator.h"

namespace Quendra {

namespace {
bool LowerAlnum(const std::string& text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
           });
}
} // namespace

EngineAnalytics& EngineAnalytics::Shared() { return ServiceLocator::Get<EngineAnalytics>("EngineAnalytics"); }

Result<void> EngineAnalytics::CustomEvent(const std::string& name,
                                          const std::map<std::string, std::string>& attributes) {
    if (name.empty()) return Result<void>::Fail("an analytics event needs a name");
    if (mNull) return Result<void>::Ok();
    if (mEvents.size() == RecordLimit) mEvents.pop_front();
    mEvents.push_back({name, attributes});
    return Result<void>::Ok();
}

AttributionService& AttributionService::Shared() {
    return ServiceLocator::Get<AttributionService>("AttributionService");
}

Result<void> AttributionService::Start(const Settings& settings) {
    if (mNull) return Result<void>::Fail("no attribution service is provided");
    if (!LowerAlnum(settings.AppToken, 12))
        return Result<void>::Fail("the app token is not 12 lower-case letters and digits");
    mSettings = settings;
    mStarted = true;
    return Result<void>::Ok();
}

Result<void> AttributionService::TrackEvent(const std::string& token) {
    if (!mStarted) return Result<void>::Fail("the attribution service is not started");
    if (!LowerAlnum(token, 6))
        return Result<void>::Fail("event token '" + token + "' is not 6 lower-case letters and digits");
    if (mTokens.size() == RecordLimit) mTokens.pop_front();
    mTokens.push_back(token);
    return Result<void>::Ok();
}

} // namespace Quendra
