/*
 * Checks that an AppContext provides the services for as long as it lives and that the accessors
 * still answer when there is none. The type lists say which services belong to the context alone
 * and which appear only once an engine is bound. Two helpers walk such a list against
 * ServiceLocator, one collecting what is absent and the other what remains. Both tests install the
 * log capture before touching a service, because the number of error lines is part of what they
 * assert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include "app_context.h"
#include "modes/tutorial_manager.h"
#include "opponents/ai_user_generator.h"
#include "platform/core/console.h"
#include "platform/core/random.h"
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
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

// Carries a list of service types as an empty value, so that a function can deduce the pack from
// its argument without constructing a service.
template <class... T>
struct Types {};

// Every service the game reaches through Shared() or Instance(), with the accessor the game calls.
template <class T>
T* Reached() {
    // The branches run from the most specific form to the loosest: a Shared() that returns a
    // reference, an Instance() that can be dereferenced, then an Instance() that returns a plain
    // reference. Each ends in a raw pointer that can be compared with the locator's.
    if constexpr (requires { T::Shared(); }) return &T::Shared();
    else if constexpr (requires { *T::Instance(); }) return &*T::Instance();
    else return &T::Instance();
}
using PlainServices = Types<SettingsStore, HttpClient, Random, AdvertNetwork, EngineAnalytics, AttributionService,
                            GamesService, SocialNetwork, PushNotificationService, SimulatedStore, RuntimePermissions,
                            QuendraService::TokenGenerator, AIUserGenerator, TutorialManager>;
using EngineServices = Types<QuendraEngineAnalytics, QuendraGoogleAnalytics, QuendraIronSource, QuendraAdjust>;

// The names of the services that are not provided, or that their accessor does not answer with.
template <class... T>
std::vector<std::string> Unprovided(Types<T...>) {
    // Collecting names instead of asserting inside the loop lets one failure message show every
    // service that is absent.
    std::vector<std::string> missing;
    auto check = [&missing]<class S>(S*) {
        S* provided = ServiceLocator::Find<S>();
        // The null test comes first, so an accessor is not called for a service that nobody
        // provides. The pointer comparison then catches an accessor that answers with a different
        // object.
        if (!provided || Reached<S>() != provided) missing.emplace_back(typeid(S).name());
    };
    (check(static_cast<T*>(nullptr)), ...);
    return missing;
}
template <class... T>
std::vector<std::string> Provided(Types<T...>) {
    std::vector<std::string> still;
    auto check = [&still]<class S>(S*) {
        if (ServiceLocator::Find<S>()) still.emplace_back(typeid(S).name());
    };
    (check(static_cast<T*>(nullptr)), ...);
    return still;
}

// Collects error lines for the length of a scope. The sink holds this object's address, so the
// capture has to stay where it was constructed until its destructor puts the previous sink back.
struct ErrorCapture {
    ErrorCapture() {
        previous = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) errors.emplace_back(line);
        });
    }
    ~ErrorCapture() { Console::SetSink(std::move(previous)); }
    std::vector<std::string> errors;
    Console::Sink previous;
};

TEST(AppContext, ProvidesEveryServiceTheGameReachesAndWithdrawsThemAsItGoes) {
    ErrorCapture log;
    // Held by pointer so that the context can be destroyed in mid-test while the log still
    // captures and the locator can be asked again.
    auto context = std::make_unique<AppContext>();
    EXPECT_EQ(Unprovided(PlainServices{}), std::vector<std::string>{});
    EXPECT_FALSE(context->Settings().IsPersistent()) << "no data folder: the settings stay in memory";
    {
        // The block ends the engine's life before the context's, which is the order the checks
        // after it rely on.
        Engine engine;
        EngineScope scope(engine);
        context->Bind(engine);
        EXPECT_TRUE(context->Http().IsAttachedTo(engine)) << "the engine's frames poll the client";
        EXPECT_EQ(Unprovided(EngineServices{}), std::vector<std::string>{});
        engine.Step(1.0 / 60.0);
        // A second live engine shows that a later Bind leaves the client attached to the first.
        // The attempt logs the single error counted below.
        Engine other;
        context->Bind(other);
        EXPECT_TRUE(context->Http().IsAttachedTo(engine)) << "bound once";
    }
    EXPECT_EQ(Provided(EngineServices{}), std::vector<std::string>{}) << "gone with their engine";
    EXPECT_FALSE(ServiceLocator::NullUsed<SettingsStore>());
    EXPECT_FALSE(ServiceLocator::NullUsed<HttpClient>());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("already bound"), std::string::npos) << log.errors[0];
    context.reset();
    EXPECT_EQ(Provided(PlainServices{}), std::vector<std::string>{});
}

// With no context the accessors answer with null objects that do nothing and say so once.
TEST(AppContext, WithoutItTheServicesAreNullObjectsThatDoNothing) {
    ErrorCapture log;
    GamesService& games = GamesService::Shared();
    // Starts as true, so the check below passes only if the callback has already run, within the
    // call, with false.
    bool signedIn = true;
    games.Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    AdvertNetwork& adverts = AdvertNetwork::Shared();
    adverts.Init("0123abcd", {AdvertNetwork::AdUnit::RewardedVideo});
    EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
    EXPECT_FALSE(AttributionService::Shared().Start({"abcdefabcdef"}));
    PushNotificationService::Shared().StartInit("app", "sender");
    EXPECT_FALSE(PushNotificationService::Shared().IsAvailable());
    EXPECT_FALSE(RuntimePermissions::Shared().IsGranted("camera"));
    EXPECT_FALSE(SimulatedStore::Shared().IsAvailable());
    // A second use of a service that has already logged, this time with a null callback, must
    // neither fail nor add a line.
    GamesService::Shared().Authenticate(nullptr);
    EXPECT_EQ(log.errors.size(), 6u) << "one line per service, not per call";
    EXPECT_NE(log.errors[0].find("GamesService: none is provided"), std::string::npos) << log.errors[0];
}

} // namespace
} // namespace Quendra
