#include "app_context.h"

#include <optional>
#include <tuple>
#include "modes/tutorial_manager.h"
#include "opponents/ai_user_generator.h"
#include "platform/core/console.h"
#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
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
#include "services/quendra_adjust.h"
#include "services/quendra_engine_analytics.h"
#include "services/quendra_google_analytics.h"
#include "services/quendra_iron_source.h"

namespace Quendra {

namespace {

std::unique_ptr<SettingsStore> OpenSettings(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return std::make_unique<SettingsStore>();
    return std::make_unique<SettingsStore>(dataFolder);
}

// Provides every service of a tuple for its own life.
template <class... T>
struct ProvidedAll {
    explicit ProvidedAll(std::tuple<T...>& services) : provided(std::get<T>(services)...) {}
    std::tuple<ProvidedService<T>...> provided;
};

} // namespace

struct AppContext::Services {
    explicit Services(const std::filesystem::path& dataFolder) : settings(OpenSettings(dataFolder)) {}

    std::unique_ptr<SettingsStore> settings;
    ProvidedService<SettingsStore> providedSettings{*settings};
    HttpClient http;
    ProvidedService<HttpClient> providedHttp{http};
    Random random = Random::FromClock();
    ProvidedService<Random> providedRandom{random};
    std::tuple<AdvertNetwork, EngineAnalytics, AttributionService, GamesService, SocialNetwork, PushNotificationService,
               SimulatedStore, RuntimePermissions, QuendraService::TokenGenerator, AIUserGenerator, TutorialManager>
        plain;
    std::optional<ProvidedAll<AdvertNetwork, EngineAnalytics, AttributionService, GamesService, SocialNetwork,
                              PushNotificationService, SimulatedStore, RuntimePermissions,
                              QuendraService::TokenGenerator, AIUserGenerator, TutorialManager>>
        providedPlain{std::in_place, plain};

    // The engine the context is bound to and the object carrying its components.
    Engine* engine = nullptr;
    std::uint64_t engineSerial = 0;
    Ref<GameObject> owner;
    EventConnection quitToken;
    std::optional<ProvidedService<QuendraEngineAnalytics>> engineAnalytics;
    std::optional<ProvidedService<QuendraGoogleAnalytics>> googleAnalytics;
    std::optional<ProvidedService<QuendraIronSource>> ironSource;
    std::optional<ProvidedService<QuendraAdjust>> adjust;
};

AppContext::AppContext(const std::filesystem::path& dataFolder) : mServices(std::make_unique<Services>(dataFolder)) {}

AppContext::~AppContext() { Unbind(true); }

void AppContext::Unbind(bool destroyComponents) {
    Services& s = *mServices;
    s.adjust.reset();
    s.ironSource.reset();
    s.googleAnalytics.reset();
    s.engineAnalytics.reset();
    s.quitToken.Disconnect();
    if (Engine::IsAlive(s.engine, s.engineSerial)) {
        s.http.Detach();
        if (destroyComponents && s.owner.Get()) {
            EngineScope scope(*s.engine);
            Object::DestroyImmediate(s.owner.Get());
        }
    }
    s.owner = Ref<GameObject>();
    s.engine = nullptr;
}

void AppContext::Bind(Engine& engine) {
    Services& s = *mServices;
    if (Engine::IsAlive(s.engine, s.engineSerial)) {
        if (s.engine != &engine) Console::Error("AppContext: already bound to an engine; a second is refused");
        return;
    }
    s.engine = &engine;
    s.engineSerial = engine.Serial();
    s.http.AttachTo(engine);
    // The components go with the engine's objects: withdrawn as it shuts down.
    s.quitToken = engine.Quitting.Add([this] { Unbind(false); });
    EngineScope scope(engine);
    GameObject* owner = GameObject::Create("AppServices");
    Object::DontDestroyOnLoad(owner);
    s.owner = Ref<GameObject>(owner);
    s.engineAnalytics.emplace(*owner->AddComponent<QuendraEngineAnalytics>());
    s.googleAnalytics.emplace(*owner->AddComponent<QuendraGoogleAnalytics>());
    s.ironSource.emplace(*owner->AddComponent<QuendraIronSource>());
    s.adjust.emplace(*owner->AddComponent<QuendraAdjust>());
}

SettingsStore& AppContext::Settings() { return *mServices->settings; }
HttpClient& AppContext::Http() { return mServices->http; }

} // namespace Quendra
