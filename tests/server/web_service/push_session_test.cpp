// The hub's pushes go only to a session that still holds: a login elsewhere retires the older token, and the
// older token's open hub connection hears nothing more. Against the local service on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/pushhub/hub_connection.h"
#include "tests/server/web_service/hub_bearer.h"
#include "tests/server/service_process/service_process.h"
#include "tests/support/wait.h"

namespace Quendra {
namespace {

using nlohmann::json;

// One device's hub connection, counting the wallet pushes it hears.
struct Listener {
    // Members are destroyed in reverse order, so the connection goes before the bearer whose
    // address it was given.
    HubBearer Bearer;
    HubConnection Hub;
    int Pushes = 0;
    Listener(const ServiceProcess& service, const std::string& token)
        : Bearer(token), Hub(service.Host() + "signalr/", {"quendraHub"}) {
        Hub.SetAuthenticator(&Bearer);
        // The callback holds this, so a listener has to stay where it was built. A wallet push is
        // a message of three strings with the event's name in the second.
        Hub.On("quendraHub", "MessageUnity", [this](const std::vector<std::string>& a) {
            if (a.size() == 3 && a[1] == "OnUserCurrencyUpdated") ++Pushes;
        });
        Hub.Open();
    }
};

// Polls every listener given, so a test that wants to know whether a connection stays silent must
// list that one too.
bool PollUntil(std::initializer_list<Listener*> listeners, const std::function<bool()>& done) {
    return StepUntil(
        [&] {
            for (Listener* l : listeners) l->Hub.Poll();
        },
        done, std::chrono::milliseconds(20));
}

TEST(PushSessionTest, ARetiredSessionsHubConnectionHearsNothingMore) {
    const auto dir = std::filesystem::temp_directory_path() / ("quendra-push-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto started = ServiceProcess::Start(dir);
    ASSERT_TRUE(started) << started.Error();
    ServiceProcess& service = *started.Value();
    // Each call names the same DeviceId, so the second login is for the same account as the first.
    const auto login = [&] {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", "push-device"}}}};
        const json reply = json::parse(service.Post("user/v2login/", body.dump()).Body, nullptr, false);
        return std::pair<std::string, std::string>{reply["Data"]["LoginData"]["Token"],
                                                   reply["Data"]["UserData"]["UserId"]};
    };
    // Returns nothing because a fatal assertion needs a void function; a failure ends this lambda,
    // not the test.
    const auto win = [&](const std::string& token, const std::string& userId) {
        const json reply =
            json::parse(service.Post("user/result", ServiceProcess::RankedResultBody(userId, true), token).Body);
        ASSERT_EQ(reply["Status"], 1) << reply.dump();
    };

    const auto [first, userId] = login();
    Listener old(service, first);
    ASSERT_TRUE(PollUntil({&old}, [&] { return old.Hub.State() == HubConnectionState::Connected; }));
    win(first, userId);
    // This push shows that the old connection does hear the account while its token holds; without
    // it, silence later would prove nothing.
    ASSERT_TRUE(PollUntil({&old}, [&] { return old.Pushes == 1; }));

    // The account logs in again (another device): the first token is retired.
    const std::string second = login().first;
    Listener current(service, second);
    ASSERT_TRUE(PollUntil({&current}, [&] { return current.Hub.State() == HubConnectionState::Connected; }));
    win(second, userId);
    // The old connection is still polled here, and its count is read only once the second win has
    // reached the new one.
    ASSERT_TRUE(PollUntil({&old, &current},
                          [&] { return current.Pushes == 1 && old.Hub.State() != HubConnectionState::Connected; }));
    // Still the one push of the first win; the second win reaching the old connection would make
    // it 2.
    EXPECT_EQ(old.Pushes, 1);
    old.Hub.Close();
    current.Hub.Close();
    started.Value().reset();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace Quendra
