/*
 * Owns the game's services in one private struct, provides them for the life of the context, and
 * ties a second group of services to an engine. Bind creates one persistent object, adds the
 * engine-bound components to it and provides each of them. Unbind takes this back; it runs from
 * the engine's Quitting event and again from the destructor, and a second run finds the provided
 * services already gone. The engine pointer and its serial together tell whether the binding still
 * holds.
 */
#include "app_context.h"

#include <optional>
#include <tuple>
#include "modes/tutorial_manager.h"
#include "opponents/ai_user_generator.h"
#include "platform_context.h"
#include "platform/core/console.h"
#include "platform/core/event.h"
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/http/http_client.h"
#include "services/quendra_adjust.h"
#include "services/quendra_engine_analytics.h"
#include "services/quendra_google_analytics.h"
#include "services/quendra_iron_source.h"

namespace Quendra {

// Member order matters: destruction runs in reverse, so provided services are withdrawn before the
// objects they refer to, and the platform goes last.
struct AppContext::Services {
    explicit Services(const std::filesystem::path& dataFolder) : platform(dataFolder) {}

    PlatformContext platform;
    std::tuple<AIUserGenerator, TutorialManager> plain;
    std::optional<ProvidedAll<AIUserGenerator, TutorialManager>> providedPlain{std::in_place, plain};

    // The engine the context is bound to and the object carrying its components.
    Engine* engine = nullptr;
    // Tested together with the pointer, because a new engine may be allocated at the address of a
    // destroyed one.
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
    // The services are withdrawn before DestroyImmediate below ends the components behind them, in
    // the reverse of Bind's order.
    s.adjust.reset();
    s.ironSource.reset();
    s.googleAnalytics.reset();
    s.engineAnalytics.reset();
    s.quitToken.Disconnect();
    if (Engine::IsAlive(s.engine, s.engineSerial)) {
        s.platform.Http().Detach();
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
    // Binding the same engine again does nothing, and once the earlier engine has ended a new one
    // can be bound.
    if (Engine::IsAlive(s.engine, s.engineSerial)) {
        if (s.engine != &engine) Console::Error("AppContext: already bound to an engine; a second is refused");
        return;
    }
    s.engine = &engine;
    s.engineSerial = engine.Serial();
    s.platform.Http().AttachTo(engine);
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

SettingsStore& AppContext::Settings() { return mServices->platform.Settings(); }
HttpClient& AppContext::Http() { return mServices->platform.Http(); }

} // namespace Quendra
