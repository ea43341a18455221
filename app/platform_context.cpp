/*
 * Creates the services that need no engine and registers each for as long as the context lives.
 * They sit in one private struct as pairs, the object first and its registration after it, so
 * construction and destruction order do all the work. The accessors hand out references into that
 * struct, which must not outlive the context.
 */
#include "platform_context.h"

#include <optional>
#include <tuple>
#include "platform/core/random.h"
#include "platform/core/service_locator.h"
#include "platform/http/http_client.h"
#include "platform/services/advert_network.h"
#include "platform/services/engine_analytics.h"
#include "platform/services/games_service.h"
#include "platform/services/push_notification_service.h"
#include "platform/services/runtime_permissions.h"
#include "platform/services/simulated_store.h"
#include "platform/services/social_network.h"
#include "platform/storage/settings_store.h"
#include "records/web/token_generator.h"

namespace Quendra {

namespace {

// The choice is made by constructor: an empty path selects the store without a folder.
std::unique_ptr<SettingsStore> OpenSettings(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return std::make_unique<SettingsStore>();
    return std::make_unique<SettingsStore>(dataFolder);
}

} // namespace

// Keep each registration below the object it refers to: it is built from that object and must be
// withdrawn before the object is destroyed.
struct PlatformContext::Services {
    explicit Services(const std::filesystem::path& dataFolder) : settings(OpenSettings(dataFolder)) {}

    std::unique_ptr<SettingsStore> settings;
    ProvidedService<SettingsStore> providedSettings{*settings};
    HttpClient http;
    ProvidedService<HttpClient> providedHttp{http};
    Random random = Random::FromClock();
    ProvidedService<Random> providedRandom{random};
    std::tuple<AdvertNetwork, EngineAnalytics, AttributionService, GamesService, SocialNetwork, PushNotificationService,
               SimulatedStore, RuntimePermissions, QuendraService::TokenGenerator>
        plain;
    std::optional<
        ProvidedAll<AdvertNetwork, EngineAnalytics, AttributionService, GamesService, SocialNetwork,
                    PushNotificationService, SimulatedStore, RuntimePermissions, QuendraService::TokenGenerator>>
        providedPlain{std::in_place, plain};
};

PlatformContext::PlatformContext(const std::filesystem::path& dataFolder)
    : mServices(std::make_unique<Services>(dataFolder)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Services type.
PlatformContext::~PlatformContext() = default;

SettingsStore& PlatformContext::Settings() { return *mServices->settings; }
HttpClient& PlatformContext::Http() { return mServices->http; }

} // namespace Quendra
