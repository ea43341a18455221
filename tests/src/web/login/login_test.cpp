/*
 * Logs a WebApiConnection in through each kind of provider and checks which login events fire,
 * with which codes, and what session data is left behind. A test calls InitLoginProvider and then
 * steps the engine until the handlers added by Watch have written into an Outcome. Events arrive
 * only while the engine is stepped, so the checks follow a StepUntil or RunFor. Provider accounts
 * come from process-wide environment variables, which the tests that set them unset again at their
 * end. The last test swaps the local service for a scripted peer to produce chosen replies.
 */
#include "web_client_fixture.h"

#include <cstdlib>
#include <optional>
#include "platform/engine/time.h"
#include "platform/json/json.h"
#include "platform/services/games_service.h"
#include "tests/peers/web_peer/web_peer.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/google_connection.h"
#include "web/signal_r_connection.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

// The counters show a repeated event as well as a missing one. The optionals keep "not fired"
// apart from "fired": failed is empty until LoginFailed runs, while error and maintenance can stay
// empty even after a failure.
struct Outcome {
    int successes = 0;
    int gameData = 0;
    int timeouts = 0;
    std::optional<ResponseCode> failed;
    std::optional<LoginProviderError> error;
    std::optional<DateTime> maintenance;
};

// Counts into `out` for as long as `scope` lives.
void Watch(WebApiConnection& web, Outcome& out, EventScope& scope) {
    // The handlers hold out by reference, so the Outcome must outlive the scope. Callers therefore
    // declare the Outcome before the EventScope, and destruction in reverse order ends the scope
    // first.
    web.LoginSuccess.Add(scope, [&out] { ++out.successes; });
    web.GameDataResponseReceived.Add(scope, [&out] { ++out.gameData; });
    web.LoginTimeout.Add(scope, [&out] { ++out.timeouts; });
    web.LoginFailed.Add(
        scope, [&out](ResponseCode code, std::optional<LoginProviderError> error, std::optional<DateTime> end) {
            out.failed = code;
            out.error = error;
            out.maintenance = end;
        });
}

struct LoginTest : WebClientFixture {
    Outcome outcome;
    int posted = 0;
    EventScope subscriptions;
    void SetUp() override {
        WebClientFixture::SetUp();
        ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
        // The shared games service and the static try counters outlive a single test, so a sign-in
        // or a used-up count from an earlier one would change how this one's polling goes.
        GamesService::Shared().SignOut();
        GoogleConnection::MaxTryCount = 0;
        GoogleConnection::MaxCurrentTryCount = 0;
        // A fatal assertion in the base SetUp would return only from that function, so this body
        // still runs and has to allow for a null web.
        if (web) Watch(*web, outcome, subscriptions);
    }
};

TEST_F(LoginTest, GuestLoginBuildsTheSessionAndASecondStartFindsTheSameAccount) {
    web->InitLoginProvider(LoginProvider::Guest);
    ASSERT_TRUE(StepUntil([&] { return outcome.gameData == 1; }));
    // Once the game data is there, the login success must already have fired, and exactly once.
    EXPECT_EQ(outcome.successes, 1);
    ASSERT_TRUE(web->PlayerData->LoginData);
    EXPECT_TRUE(web->PlayerData->LoginData->IsGuest);
    EXPECT_TRUE(web->IsNewUser);
    EXPECT_FALSE(web->IsTutorialFinished);
    EXPECT_EQ(web->PlayerData->PlayerOnlineState, QuendraService::PlayerOnlineState::Available);
    EXPECT_TRUE(SettingsStore::Shared().HasKey("GameDataKey"));
    // The push hub opens with the login token.
    ASSERT_TRUE(StepUntil(
        [&] { return web->SignalRConnection && web->SignalRConnection->State() == HubConnectionState::Connected; }));
    // Copied out because the client's game object is destroyed next, and the id has to outlast the
    // player data it came from.
    const std::string userId = web->PlayerData->UserData->UserId;

    // The next start of the game, after the service restarted too.
    GameObject::Destroy(web->GetGameObject());
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(service->Restart());
    Outcome second;
    EventScope watchingSecond;
    // The second client gets its own Outcome and scope, so its counts start at zero and do not mix
    // with those of the first client.
    WebApiConnection* next = MakeWebConnection();
    Watch(*next, second, watchingSecond);
    next->InitLoginProvider(LoginProvider::Guest);
    ASSERT_TRUE(StepUntil([&] { return second.gameData == 1; }));
    EXPECT_EQ(next->PlayerData->UserData->UserId, userId);
    EXPECT_FALSE(next->PlayerData->LoginData->IsNewUser);
}

TEST_F(LoginTest, GamesServiceLoginFailsWithoutTheServiceAndSucceedsWithAnAccount) {
    // Without the games service on the machine no poll can find a sign-in: the failure comes on the next
    // frame (the polls of a first run's budget took 3.5 s), and the login timer it stopped stays stopped.
    const float started = Time::UnscaledTime();
    web->InitLoginProvider(LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return outcome.failed.has_value(); }, 0.1));
    // The bound sits just under the half second at which the first poll runs, so a failure below
    // it cannot have waited for a poll.
    EXPECT_LT(Time::UnscaledTime() - started, 0.45f);
    EXPECT_EQ(*outcome.failed, ResponseCode::Fail);
    EXPECT_EQ(outcome.error, LoginProviderError::GoogleAuthenticationFailed);
    EXPECT_EQ(outcome.successes, 0);
    // Runs past the whole timeout, so a login timer that was still going would have fired by the
    // check below.
    RunFor(WebApiConnection::LOGIN_TIME_OUT + 2);
    EXPECT_EQ(outcome.timeouts, 0);

    // With an account the sign-in is polled as before: the first poll, half a second in, signs in.
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "player-7", 1);
    // Clears the failure recorded above, which would otherwise still be set when the successful
    // login is checked.
    outcome = {};
    // Counting the sent request lets the wait for the poll be timed without the time the service
    // takes to reply.
    subscriptions += web->LoginRequestSent.Add([&] { ++posted; });
    const float signIn = Time::UnscaledTime();
    web->InitLoginProvider(LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return posted == 1; }, 0.1));
    // The same bound from the other side: the request must not leave before the half-second poll
    // has found the sign-in.
    EXPECT_GE(Time::UnscaledTime() - signIn, 0.45f);
    ASSERT_TRUE(StepUntil([&] { return outcome.gameData == 1; }, 0.1));
    EXPECT_FALSE(outcome.failed.has_value());
    EXPECT_EQ(web->CurrentLoginProvider, LoginProvider::Google);
    EXPECT_FALSE(web->PlayerData->LoginData->IsGuest);
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
}

TEST_F(LoginTest, EachGamesServiceAccountHasItsOwnNameAndTheServiceKeepsIt) {
    // A null name means that the name variable is unset. The account id is then shown instead, as
    // for player-7 in the first row.
    struct Case {
        const char* account;
        const char* name;
        const char* shown;
    } cases[] = {{"player-7", nullptr, "player-7"},
                 {"player-8", "Ada Lovelace", "Ada Lovelace"},
                 // A known account keeps the name it was made with.
                 {"player-7", "Someone Else", "player-7"}};
    // The order of the rows matters: the first creates player-7 without a name, and the third logs
    // in to that same account with a new one, which must not replace what the service stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", c.account, 1);
        // Unsetting for a null name keeps a value left in the environment, or by an earlier row,
        // from reaching a row that means to have none.
        if (c.name) ::setenv("QUENDRA_GAMES_SERVICE_NAME", c.name, 1);
        else ::unsetenv("QUENDRA_GAMES_SERVICE_NAME");
        // Without the reset gameData would still be 1 from the row before, and the wait would end
        // at once on the old player data.
        outcome = {};
        web->InitLoginProvider(LoginProvider::Google);
        ASSERT_TRUE(StepUntil([&] { return outcome.gameData == 1; }, 0.1));
        EXPECT_EQ(web->PlayerData->UserData->Name, c.shown);
        EXPECT_EQ(web->PlayerData->UserData->DisplayName, c.shown);
    }
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    ::unsetenv("QUENDRA_GAMES_SERVICE_NAME");
}

TEST_F(LoginTest, SocialNetworkLoginFailsWithoutTheNetworkAndSucceedsWithAnAccount) {
    ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
    web->InitLoginProvider(LoginProvider::Facebook);
    ASSERT_TRUE(StepUntil([&] { return outcome.failed.has_value(); }));
    // The response code is only the general Fail; what went wrong at the provider is told by the
    // error beside it.
    EXPECT_EQ(*outcome.failed, ResponseCode::Fail);
    EXPECT_EQ(outcome.error, LoginProviderError::FacebookLoginError);
    // The failure stopped the login timer.
    RunFor(32.0);
    // A timer still running would show here: the desktop store test sees no timeout at 30 seconds
    // and one by 32.
    EXPECT_EQ(outcome.timeouts, 0);

    ::setenv("QUENDRA_SOCIAL_ACCOUNT", "friend-3", 1);
    outcome = {};
    web->InitLoginProvider(LoginProvider::Facebook);
    ASSERT_TRUE(StepUntil([&] { return outcome.gameData == 1; }));
    EXPECT_EQ(web->CurrentLoginProvider, LoginProvider::Facebook);
    EXPECT_FALSE(web->PlayerData->LoginData->IsGuest);
    ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
}

TEST_F(LoginTest, SimulatedLoginReachesTheConfiguredAccount) {
    WebApiConnection::SimulatedUserId = "simulated-1";
    web->InitLoginProvider(LoginProvider::Simulated);
    // Its construction selects the games service last; the login routine then selects it again.
    EXPECT_EQ(web->CurrentLoginProvider, LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return outcome.gameData == 1; }));
    EXPECT_EQ(web->CurrentLoginProvider, LoginProvider::Simulated);
    ASSERT_TRUE(web->GoogleConnection);
}

TEST_F(LoginTest, DesktopStoreLoginNeverPostsAndTimesOutOnce) {
    // Nothing answers this attempt, so the timer alone ends it. The three runs bracket it: no
    // timeout at 30 seconds, one by 32, and still one at 37, so it does not repeat.
    web->InitLoginProvider(LoginProvider::Steam);
    RunFor(30.0);
    EXPECT_EQ(outcome.timeouts, 0);
    RunFor(2.0);
    EXPECT_EQ(outcome.timeouts, 1);
    RunFor(5.0);
    EXPECT_EQ(outcome.timeouts, 1);
    EXPECT_FALSE(web->PlayerData);
}

// Replies the local service never gives, from the scripted peer.
TEST_F(LoginTest, EveryFailureStatusOfTheLoginReplyReachesLoginFailed) {
    auto started = WebPeer::Start();
    ASSERT_TRUE(started);
    // The peer is owned by started, so this reference is good only as long as that local lives.
    auto& peer = *started.Value();
    PointAt(*web, peer.BaseUrl(), peer.BaseUrl());
    struct Case {
        const char* name;
        WebPeer::Reply reply;
        LoginProvider provider;
        ResponseCode code;
        std::optional<LoginProviderError> error;
    };
    // While the reply parses, the Status in the body picks the code, not the HTTP status, which is
    // 200 in all rows but the last. The provider matters too: Status 8 gives GoogleFail to a
    // guest, but Fail with GoogleCommonStatusCodeError to a games-service login. A page that is
    // not JSON, an empty body and an HTTP 500 all end as plain Fail.
    const Case cases[] = {
        {"maintenance",
         {200, R"({"Data":{"MaintenanceTime":"2030-01-02T03:04:05"},"Status":10})"},
         LoginProvider::Guest,
         ResponseCode::BackendMaintenance,
         {}},
        {"out of date", {200, R"({"Data":null,"Status":6})"}, LoginProvider::Guest, ResponseCode::ClientOutDated, {}},
        {"already merged",
         {200, R"({"Data":null,"Status":200})"},
         LoginProvider::Guest,
         ResponseCode::GoogleAccountAlreadyMerged,
         {}},
        {"merge asked of a guest",
         {200, R"({"Data":null,"Status":403})"},
         LoginProvider::Guest,
         ResponseCode::SuccessWithMergeRequest,
         {}},
        {"games-service failure on a guest",
         {200, R"({"Data":null,"Status":8})"},
         LoginProvider::Guest,
         ResponseCode::GoogleFail,
         {}},
        {"games-service failure",
         {200, R"({"Data":null,"Status":8})"},
         LoginProvider::Google,
         ResponseCode::Fail,
         LoginProviderError::GoogleCommonStatusCodeError},
        {"garbage", {200, "<html>", "text/html"}, LoginProvider::Guest, ResponseCode::Fail, {}},
        {"empty", {200, ""}, LoginProvider::Guest, ResponseCode::Fail, {}},
        {"server error", {500, "{}"}, LoginProvider::Guest, ResponseCode::Fail, {}},
    };
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "player-7", 1);
    // The account set above serves the one Google row. Without it that login would fail at the
    // sign-in with GoogleAuthenticationFailed, before the scripted reply could matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.Script("api/user/v2login/", c.reply);
        outcome = {};
        web->InitLoginProvider(c.provider);
        ASSERT_TRUE(StepUntil([&] { return outcome.failed.has_value(); }, 0.1));
        EXPECT_EQ(*outcome.failed, c.code);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.successes, 0);
        if (c.code == ResponseCode::BackendMaintenance) {
            ASSERT_TRUE(outcome.maintenance);
            // The first 19 characters reach through the seconds, so whatever ToString prints after
            // them does not affect the check.
            EXPECT_EQ(outcome.maintenance->ToString().substr(0, 19), "2030-01-02T03:04:05");
        }
    }
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    // None of the failures may leave player data behind, so the pointer is still null after all
    // the rows.
    EXPECT_FALSE(web->PlayerData);
}

} // namespace
} // namespace Quendra
