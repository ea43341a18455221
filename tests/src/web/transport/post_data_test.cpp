/*
 * Runs a WebApiConnection inside a stepped engine against a local WebPeer and checks what is sent,
 * what the handler gets and what is logged. A test scripts the peer's reply for a route, posts,
 * and then steps frames until the handler or the peer's request log shows the result, since
 * replies are delivered while the engine runs. Failures reach the handler as ResponseCode::Fail
 * and also arrive as text through OnException, which the fixture collects. The later tests cover
 * state kept by the connection: player milestones, missions, the computer opponent, the configured
 * hosts and the connectivity probe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include "frame/settings/quick_config.h"
#include "platform/core/console.h"
#include "platform/core/log_redaction.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_options.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "web/web_api_connection.h"
#include <tuple>
#include "records/web/player_objective_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;
using QuendraService::ResponseCode;

// A "WebConnection" in a running engine, posting to a real peer on 127.0.0.1.
struct PostDataTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine is declared first and outlives the
    // scope and everything else that depends on it.
    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<WebPeer> peer;
    WebApiConnection* web = nullptr;
    std::vector<std::string> exceptions;
    // Declared after `exceptions` and so destroyed before it: the handler added under this scope
    // writes into that vector.
    EventScope subscriptions;

    void SetUp() override {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        // BaseUrl already ends in a slash, so a route such as "user/result" reaches the peer as
        // /api/user/result.
        web->ApiHost = peer->BaseUrl() + "api/";
        web->OnException.Add(subscriptions, [this](const std::string& text) { exceptions.push_back(text); });
    }
    // Runs frames until `done` holds or a minute passes: a loaded machine takes seconds to refuse the gzip bomb.
    template <class F>
    void StepUntil(F done) {
        // Running out of time is not reported here, so callers must check the outcome themselves.
        // Each pass advances the game by 1/60 s but sleeps only about 1 ms, so game time can run
        // well ahead of real time.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
    }
    // Posts and waits for the handler; the replies it got, in order.
    std::vector<ResponseResult> Post(const std::string& route, const std::string& body) {
        // Waiting ends at the first reply. A second one delivered in the same step would still be
        // recorded, which is why callers assert a size of exactly 1.
        std::vector<ResponseResult> replies;
        web->PostData(route, body, [&](const ResponseResult& r) { replies.push_back(r); });
        StepUntil([&] { return !replies.empty(); });
        EXPECT_FALSE(replies.empty()) << "no reply to " << route;
        return replies;
    }
};

TEST_F(PostDataTest, HeadersAndBodyBeforeAndAfterLogin) {
    peer->Script("api/user/getuserdata/", {200, "{\"Data\":true,\"Status\":1}"});
    Post("user/getuserdata/", "\"getuserdata\"");
    web->PlayerData = std::make_shared<PlayerData>();
    // The record exists but its token is empty, a state between having no player data and being
    // logged in.
    web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
    Post("user/getuserdata/", "\"\""); // logged in but the reply carried no token
    web->PlayerData->LoginData->Token = "tok-123";
    Post("user/getuserdata/", "true");

    const auto log = peer->RequestsTo("/api/user/getuserdata/");
    ASSERT_EQ(log.size(), 3u);
    for (const auto& r : log) {
        EXPECT_EQ(r.Method, "POST");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
    }
    EXPECT_EQ(log[0].Body, "\"getuserdata\"");
    EXPECT_FALSE(log[0].Header("Authorization").has_value());
    EXPECT_EQ(log[1].Body, "\"\"");
    // An empty token must send no header at all, not a "Bearer " with nothing behind it.
    EXPECT_FALSE(log[1].Header("Authorization").has_value());
    EXPECT_EQ(log[2].Body, "true");
    EXPECT_EQ(log[2].Header("Authorization"), "Bearer tok-123");
    // Each post names itself, so the service answers a resend of it without applying it again.
    std::set<std::string> ids;
    // A missing header is turned into "", so three distinct ids together with no "" prove that
    // every post carried an id of its own.
    for (const auto& r : log) ids.insert(r.Header("X-Request-Id").value_or(""));
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(""), 0u);
}

TEST_F(PostDataTest, RepliesBecomeEnvelopesAndEveryFailureIsFail) {
    // One scripted reply and what must come of it. For Fail rows `data` is left empty and not
    // compared.
    struct Case {
        const char* name;
        WebPeer::Reply reply;
        ResponseCode status;
        std::string data;
        std::string exception; // what OnException got; empty: not raised
    };
    const std::string notJson = "<html>gateway</html>";
    // 200 opened and 200 closed arrays make 400 characters of balanced JSON. The expected
    // exception passes through LogRedaction::Head because a long body may be reported shortened.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // A refusal such as status 10 is still a readable envelope, so it keeps its own code and
    // raises nothing. Missing Data becomes the text null. With HTTP 500 the body is a valid
    // success envelope, yet the post fails: the HTTP status decides first. Unreadable bodies raise
    // their own text, HTTP errors the fixed "response is null".
    const Case cases[] = {
        {"int data", {200, "{\"Data\":5,\"Status\":1}"}, ResponseCode::Success, "5", ""},
        {"record data, unknown key",
         {200, "{\"Status\":1,\"Data\":{\"A\":\"b\"},\"Extra\":[1]}"},
         ResponseCode::Success,
         "{\"A\":\"b\"}",
         ""},
        {"keys in other case, no data", {200, "{\"status\":3}"}, ResponseCode::MatchNotFound, "null", ""},
        {"server refusal", {200, "{\"Data\":null,\"Status\":10}"}, ResponseCode::BackendMaintenance, "null", ""},
        {"created", {201, "{\"Data\":1,\"Status\":1}"}, ResponseCode::Success, "1", ""},
        {"not json", {200, notJson, "text/html"}, ResponseCode::Fail, "", notJson},
        {"not an object", {200, "[1,2]"}, ResponseCode::Fail, "", "[1,2]"},
        {"no status", {200, "{\"Data\":1}"}, ResponseCode::Fail, "", "{\"Data\":1}"},
        {"unknown status", {200, "{\"Status\":4242}"}, ResponseCode::Fail, "", "{\"Status\":4242}"},
        {"too deep", {200, deep}, ResponseCode::Fail, "", LogRedaction::Head(deep)},
        {"http 500", {500, "{\"Data\":1,\"Status\":1}"}, ResponseCode::Fail, "", "response is null"},
        {"http 404", {404, ""}, ResponseCode::Fail, "", "response is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all rows, so the exceptions of the previous row must go before
        // the next post.
        exceptions.clear();
        peer->Script("api/route", c.reply);
        const auto replies = Post("route", "1");
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].Status, c.status);
        if (c.status != ResponseCode::Fail) {
            EXPECT_EQ(replies[0].Data, c.data);
        }
        if (c.exception.empty()) {
            EXPECT_TRUE(exceptions.empty());
        } else {
            // Comparing the whole vector also proves the exception was raised just once.
            EXPECT_EQ(exceptions, std::vector<std::string>{c.exception});
        }
    }
}

TEST_F(PostDataTest, NoServerOrNoHandlerStillFailsCleanly) {
    // Keeps the address of a peer that is destroyed at the end of the block, so the post goes to a
    // port that was just given up.
    std::string closed;
    {
        auto other = WebPeer::Start();
        ASSERT_TRUE(other);
        closed = other.Value()->BaseUrl() + "api/";
    }
    web->ApiHost = closed;
    const auto replies = Post("user/result", "{}");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Status, ResponseCode::Fail);
    // A connection that cannot be made is reported with the same text as an HTTP error status.
    EXPECT_EQ(exceptions, std::vector<std::string>{"response is null"});
    // Without a handler the failure is still reported.
    exceptions.clear();
    web->PostData("user/result", "{}");
    // There is no reply to wait for, so the exception itself marks the end of the post.
    StepUntil([&] { return !exceptions.empty(); });
    EXPECT_EQ(exceptions, std::vector<std::string>{"response is null"});
}

TEST_F(PostDataTest, AThrowingHandlerIsCalledAgainWithFail) {
    peer->Script("api/route", {200, "{\"Data\":5,\"Status\":1}"});
    std::vector<ResponseCode> calls;
    web->PostData("route", "1", [&](const ResponseResult& r) {
        calls.push_back(r.Status);
        // Only the first call throws. The handler has already seen Success by then and is called
        // again with Fail, so a handler must cope with being run twice for one post.
        if (calls.size() == 1) throw std::runtime_error("handler fault");
    });
    StepUntil([&] { return calls.size() >= 2; });
    EXPECT_EQ(calls, (std::vector<ResponseCode>{ResponseCode::Success, ResponseCode::Fail}));
    // The throw is reported once; the second call adds no exception of its own.
    EXPECT_EQ(exceptions.size(), 1u);
}

TEST_F(PostDataTest, APostOfADestroyedConnectionEndsWithoutCallingBack) {
    peer->Script("api/slow", {200, "{\"Data\":1,\"Status\":1}", "application/json", 150ms});
    bool called = false;
    web->PostData("slow", "1", [&](const ResponseResult&) { called = true; });
    // Destroying only after the peer has logged the request makes sure the post is really in
    // flight; earlier, the test could pass because nothing had been sent.
    StepUntil([&] { return !peer->RequestsTo("/api/slow").empty(); });
    Object::Destroy(web->GetGameObject());
    // The reply is held for 150 ms, so 400 ms of further frames leave it ample time to arrive and
    // wrongly reach the handler.
    const auto until = std::chrono::steady_clock::now() + 400ms;
    StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(called);
}

TEST_F(PostDataTest, TheLoginTokenNeverReachesTheLog) {
    web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
    // The request token and the reply token share the prefix "tok-secret", so a single search of
    // the log covers both.
    web->PlayerData->LoginData->Token = "tok-secret-1";
    // A broken login reply that repeats the token.
    peer->Script("api/user/v2login/", {200, "{\"Data\":{\"Token\":\"tok-secret-2\"},\"Status\":1"});
    std::mutex mutex;
    std::string logged;
    // SetSink hands back the previous sink, which is put back below. The lock lets lines be
    // appended from more than one thread.
    const auto console = Console::SetSink([&](Console::Level, std::string_view line) {
        std::lock_guard lock(mutex);
        logged.append(line).append("\n");
    });
    const auto replies = Post("user/v2login/", "{}");
    // Restored before the first ASSERT can return early, because the temporary sink refers to
    // locals of this test.
    Console::SetSink(console);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Status, ResponseCode::Fail);
    // Shows that the log was captured at all; without it, the search for the token below would
    // also pass on an empty log.
    EXPECT_NE(logged.find("URL: " + web->ApiHost + "user/v2login/"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("tok-secret"), std::string::npos) << logged;
    // Hiding the token applies to the log alone: the request itself must still carry it.
    EXPECT_EQ(peer->RequestsTo("api/user/v2login/").at(0).Header("Authorization"), "Bearer tok-secret-1");
}

TEST_F(PostDataTest, HostileRepliesFailOnceAndOnlyAShortRedactedHeadIsLogged) {
    using Stream = WebPeer::Reply::Stream;
    // Starts like an object but its Data is 100 KiB of bare letters, so it is not JSON. The token
    // sits at the very front, inside the part that a shortened log line would show.
    const std::string garbage = "{\"Token\":\"tok-secret-3\",\"Data\":" + std::string(100 * 1024, 'x');
    peer->Script("api/garbage", {200, garbage});
    // Just over the one limit of a reply: refused while it streams in, never read.
    peer->Script("api/large", {200, std::string(JsonOptions{}.MaxInputBytes + 1, ' ')});
    peer->Script("api/endless", {200, "", "application/json", 0ms, Stream::Endless});
    peer->Script("api/bomb", {200, "", "application/json", 0ms, Stream::GzipBomb, 256u * 1024u * 1024u});
    peer->Script("api/empty", {200, ""});
    std::mutex mutex;
    std::vector<std::string> logged;
    const auto console = Console::SetSink([&](Console::Level, std::string_view line) {
        std::lock_guard lock(mutex);
        logged.emplace_back(line);
    });
    // Garbage goes first on purpose: the search below takes the first logged line with "JSON: "
    // and expects it to belong to this reply.
    for (const char* route : {"garbage", "large", "endless", "bomb", "empty"}) {
        SCOPED_TRACE(route);
        const auto replies = Post(route, "{}");
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].Status, ResponseCode::Fail);
    }
    Console::SetSink(console);
    // Held to the end of the test, since a line added meanwhile could move the vector's contents
    // and invalidate the iterator found below.
    std::lock_guard lock(mutex);
    const auto json = std::find_if(logged.begin(), logged.end(),
                                   [](const std::string& l) { return l.find("JSON: ") != std::string::npos; });
    ASSERT_NE(json, logged.end());
    // The size is that of the full body, 31 + 102400 = 102431 bytes, although only its head
    // follows, with the token value replaced by ***.
    EXPECT_NE(json->find("JSON: status 200, " + std::to_string(garbage.size()) + " bytes: {\"Token\":\"***\""),
              std::string::npos)
        << *json;
    for (const std::string& line : logged) {
        EXPECT_LT(line.size(), 4096u) << "a reply is never logged whole";
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
    }
}

TEST_F(PostDataTest, AMilestoneIsPostedOnceAndNotWhileOffline) {
    peer->Script("api/user/updateplayerstate/", {200, "{\"Data\":null,\"Status\":1}"});
    web->PlayerData = std::make_shared<PlayerData>();
    // A static switch shared by every connection, so it must be off again before the test ends or
    // later tests would run offline.
    WebApiConnection::IsOfflineModeEnabled = true;
    web->SendPlayerState(QuendraService::PlayerState::Ingame);
    for (int i = 0; i < 50; ++i) { // long enough for a post to 127.0.0.1 to arrive
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(2ms);
    }
    WebApiConnection::IsOfflineModeEnabled = false;
    EXPECT_TRUE(peer->RequestsTo("/api/user/updateplayerstate/").empty()) << "offline play posts nothing";
    // This call can post only if the offline one did not already count Ingame as reached.
    web->SendPlayerState(QuendraService::PlayerState::Ingame);
    web->SendPlayerState(QuendraService::PlayerState::Ingame); // not above the current one
    StepUntil([&] { return !peer->RequestsTo("/api/user/updateplayerstate/").empty(); });
    // Ten more frames give a wrongly sent second post a chance to go out before the log is
    // counted.
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60.0);
    const auto log = peer->RequestsTo("/api/user/updateplayerstate/");
    ASSERT_EQ(log.size(), 1u) << "the milestone kept from the offline call is posted once online";
    EXPECT_EQ(log[0].Body, std::to_string(static_cast<int>(QuendraService::PlayerState::Ingame)));
}

TEST_F(PostDataTest, MissionProgressIsPostedOnlyForAMissionInProgress) {
    using QuendraService::ObjectiveState;
    using QuendraService::ObjectiveType;
    peer->Script("api/user/progressplayerobjective/", {200, "{\"Data\":null,\"Status\":1}"});
    web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->UserData = std::make_shared<QuendraService::UserData>();
    // The list is optional; emplace creates it empty and returns a reference that is filled in
    // place.
    auto& missions = web->PlayerData->UserData->UserObjectiveList.emplace();
    // One mission for each state that matters: in progress, completed and claimed.
    for (const auto& [type, state] : {std::pair{ObjectiveType::PocketBallsInOnlineGame, ObjectiveState::InProgress},
                                      std::pair{ObjectiveType::VisitSettings, ObjectiveState::Completed},
                                      std::pair{ObjectiveType::VisitProfile, ObjectiveState::Claimed}}) {
        QuendraService::PlayerObjectiveData mission;
        mission.Type = type;
        mission.State = state;
        missions.push_back(mission);
    }
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::VisitSettings);       // completed
    web->HandleObjectiveProgress(std::nullopt, ObjectiveType::VisitProfile);                               // claimed
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::UseQuickChatInMatch); // none
    // The one call that may post comes last, so by the time it reaches the peer, the three before
    // it have had their chance to post wrongly.
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::PocketBallsInOnlineGame);
    StepUntil([&] { return !peer->RequestsTo("/api/user/progressplayerobjective/").empty(); });
    // At least 100 ms of frames, so that a stray post is also in the log when it is counted.
    for (int i = 0; i < 50; ++i) {
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(2ms);
    }
    const auto log = peer->RequestsTo("/api/user/progressplayerobjective/");
    ASSERT_EQ(log.size(), 1u);
    // 59 is the number PocketBallsInOnlineGame is written as, which ties the single post to the
    // last call.
    EXPECT_NE(log[0].Body.find("\"ObjectiveType\":59"), std::string::npos) << log[0].Body;
}

TEST(ComputerOpponent, TheFixedBotPlaysWithTheHardwoodCue) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    const auto bot = web->GetRandomAIOpponent(true);
    // Checks each pointer and the count before front() and the dereferences below rely on them.
    ASSERT_TRUE(bot && bot->UserItems && bot->UserItems->size() == 1u);
    EXPECT_EQ(bot->Elo, 1000.0);
    EXPECT_FALSE(bot->FlagShown);
    const QuendraService::UserItemData& owned = bot->UserItems->front();
    EXPECT_TRUE(owned.Equipped);
    EXPECT_EQ(owned.Amount, 1);
    ASSERT_TRUE(owned.ItemData);
    const QuendraService::ItemData& cue = *owned.ItemData;
    EXPECT_EQ(cue.ItemClass, QuendraService::ItemClassType::CueStick);
    EXPECT_EQ(cue.Description, "ID_Hardwood");
    // Compared as one tuple, so a mismatch prints power, spin, helper and time together.
    EXPECT_EQ(std::tuple(cue.Power, cue.Spin, cue.Helper, cue.Time), std::tuple(50, 50, 40, 0));
    ASSERT_TRUE(cue.ItemType);
    EXPECT_EQ(cue.ItemType->ShopItemType, QuendraService::ShopItemType::Periodic);
    EXPECT_FALSE(owned.IsDepleted()) << "no expiry: the cue never runs out";
    // The opponent is also kept in a static member, so code without access to this return value
    // can find it.
    EXPECT_EQ(WebApiConnection::AIOpponentUser, bot);
}

TEST(WebConfig, HostsComeFromTheConfigurationResource) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    // The source directory macro is joined to the path at compile time, so the test reads the
    // configuration from the source tree wherever it is run.
    const QuickConfig shipped(QUENDRA_SOURCE_DIR "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt");
    web->ReadWebConfig(shipped);
    EXPECT_EQ(web->ApiHost, "http://127.0.0.1:18080/api/");
    EXPECT_EQ(web->SignalRHost, "http://127.0.0.1:18080/signalr/");
    EXPECT_EQ(web->ContentHost, "http://127.0.0.1:18081/");
    QuickConfig bare;
    bare.ReadConfigFromText("Host = http://h\n");
    // Reads into the same component again, so hosts from the first configuration must be replaced:
    // ContentHost becomes empty instead of keeping its old value.
    web->ReadWebConfig(bare);
    EXPECT_EQ(web->ApiHost, "http://hapi/") << "appended unchanged";
    EXPECT_EQ(web->ContentHost, "");
}

// A connectivity probe whose answer is slow: the repeating timer stacks no more probes behind it, so each
// failure counted is one probe's (stacked ones would land together and count two at once).
TEST_F(PostDataTest, ASlowProbeIsNotStackedAndItsFailureCountsOnce) {
    WebPeer::Reply slow{404, "", "text/plain"};
    // Four real seconds, far longer than the loop below needs, so the first probe stays unanswered
    // during all the simulated time.
    slow.Delay = 4000ms;
    peer->Script("crossdomain.xml", slow);
    web->Initialize();
    // Set before any frame has run; the first probe is due after one game second and so already
    // goes to the peer.
    web->CrossDomainHost = peer->BaseUrl() + "crossdomain.xml";
    // Twenty game seconds while the first answer is held back: probes fall due at 1, 6, 11 and 16 s.
    for (int i = 0; i < 80; ++i) {
        // 80 steps of 0.25 s make 20 game seconds in little more than 80 ms of sleep.
        engine.Step(0.25);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(peer->RequestsTo("crossdomain.xml").size(), 1u);
    StepUntil([&] { return web->TotalWebExceptionCount > 0; });
    EXPECT_EQ(web->TotalWebExceptionCount, 1);
    // A single failed probe is counted but is not enough to switch the connection to offline.
    EXPECT_FALSE(web->IsOffline);
}

} // namespace
} // namespace Quendra
