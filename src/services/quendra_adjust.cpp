/*
 * Starts the attribution service with this component's settings and sends events to it by token.
 * SendNamedEvent is the wider entry: it looks up the token for a name and also passes the name to
 * the engine's analytics and, if asked, to the web analytics. Each sink is reached through its own
 * app-wide instance, so callers need no reference to any of them.
 */
#include "services/quendra_adjust.h"

#include "frame/log/logger.h"
#include "platform/services/engine_analytics.h"
#include "services/app_singleton.h"
#include "services/quendra_engine_analytics.h"
#include "services/quendra_google_analytics.h"

namespace Quendra {

QuendraAdjust* QuendraAdjust::Instance() { return AppSingleton<QuendraAdjust>("QuendraAdjust"); }

// The map is built on the first call and shared afterwards. Keys must match exactly, including
// case, and each chip purchase amount has an entry of its own.
const std::map<std::string, std::string>& QuendraAdjust::EventTokens() {
    static const std::map<std::string, std::string> tokens = {
        {"SIGN_UP_WITH_FACEBOOK", "sgnfb1"},
        {"SIGN_UP_WITH_GOOGLE", "sgngo1"},
        {"SIGN_UP_AS_GUEST", "sgngu1"},
        {"SESSION_START", "sess01"},
        {"PLAY_STANDARD_GAME", "plstd1"},
        {"PLAY_AGAINST_AI", "plai01"},
        {"PLAY_CHALLENGES", "plch01"},
        {"PLAY_LUCKY_SPIN", "plls01"},
        {"PLAY_HILO", "plhl01"},
        {"OPEN_CHIP_PACKAGES_SCREEN", "opcp01"},
        {"OPEN_GOLD_PACKAGES_SCREEN", "opgp01"},
        {"OPEN_DAILY_MARKET_SCREEN", "opdm01"},
        {"OPEN_KORVEL_PASS_SCREEN", "opkp01"},
        {"CLICKED_KORVEL_PASS_PURCHASE", "ckkp01"},
        {"PURCHASE_KORVEL_PASS", "pukp01"},
        {"PURCHASE_KORVEL_BUNDLE", "pukb01"},
        {"CLICKED_CHIP_PACKAGE_PURCHASE", "ckcp01"},
        {"CLICKED_GOLD_PACKAGE_PURCHASE", "ckgp01"},
        {"PURCHASE_CHIP_4000", "puc401"},
        {"PURCHASE_CHIP_20000", "puc201"},
        {"PURCHASE_CHIP_40000", "puc402"},
        {"PURCHASE_CHIP_110000", "puc111"},
        {"PURCHASE_CHIP_225000", "puc225"},
        {"PURCHASE_CHIP_500000", "puc500"},
    };
    return tokens;
}

void QuendraAdjust::Initialize(WebApiConnection*) {
    // The fields are copied when this runs, so they must be set beforehand; a later change does
    // not reach the service by itself.
    AttributionService::Settings settings;
    settings.Production = production;
    settings.LogLevel = logLevel;
    settings.AppToken = appToken;
    settings.SendInBackground = sendInBackground;
    settings.EventBuffering = eventBuffering;
    settings.LaunchDeferredDeeplink = launchDeferredDeeplink;
    const Result<void> started = AttributionService::Shared().Start(settings);
    if (!started) Logger::Log("QuendraAdjust.Initialize " + started.Error(), Logger::LogLevel::Debug_1);
    // Attempted even when the start failed, in which case a second failure is logged at most.
    TrackSimpleEvent(LaunchToken);
}

// Takes the attribution token itself, not the event name; names go through SendNamedEvent.
void QuendraAdjust::TrackSimpleEvent(const std::string& token) {
    const Result<void> tracked = AttributionService::Shared().TrackEvent(token);
    if (!tracked) Logger::Log("QuendraAdjust.TrackSimpleEvent " + tracked.Error(), Logger::LogLevel::Debug_1);
}

void QuendraAdjust::SendNamedEvent(const std::string& name, bool toWebAnalytics) {
    const auto token = EventTokens().find(name);
    // A name without a token skips only the attribution service. The two analytics calls below
    // still run, so a new event can be sent before it has a token.
    if (token != EventTokens().end()) Instance()->TrackSimpleEvent(token->second);
    else Logger::Log("QuendraAdjust.TrackSimpleEvent no token for " + name, Logger::LogLevel::Debug_1);
    QuendraEngineAnalytics::Instance()->SendEvent(name, std::nullopt);
    if (toWebAnalytics) QuendraGoogleAnalytics::Instance()->SendEvent(name, name, name, 1);
}

} // namespace Quendra
