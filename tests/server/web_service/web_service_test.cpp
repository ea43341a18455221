/*
 * Runs the web service in a ServiceProcess of its own for each fixture test and checks its answers
 * to posted requests. Most tests log in as a guest for a token and a user id, send the token with
 * later posts and look at the Status and Data of the JSON envelope that comes back. What the
 * service stores lies in a folder that outlives the process, so a restart or a direct look into
 * the database finds what earlier requests left. The route table test needs no process and
 * compares spellings only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iterator>
#include <set>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "platform/services/social_network.h"
#include "server/service/route_table.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"
#include "records/web/login_request.h"
#include "records/web/match_result_request.h"
#include "records/web/web_routes.h"

namespace Quendra {
namespace {

// Members are destroyed in reverse order: service, declared after folder, goes first, so the
// folder is still there while the process ends.
struct WebServiceTest : ::testing::Test {
    TestFolder folder{"service"};
    std::unique_ptr<ServiceProcess> service;
    // The test framework makes a new fixture object for each test, so no account carries over from
    // one to the next. A failed ASSERT here skips the test body, which may therefore use service
    // without a null check.
    void SetUp() override {
        auto started = ServiceProcess::Start(folder);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }

    // Refusals by the service's own rules also come with HTTP 200 and carry their code in the
    // envelope's Status; use Post directly where another HTTP status is expected. The last
    // argument of parse turns exceptions off, so an unreadable body gives a discarded value.
    nlohmann::json Envelope(const ServiceProcess::Reply& reply) {
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return nlohmann::json::parse(reply.Body, nullptr, false);
    }
    // A guest login of this device id: (token, user id).
    std::pair<std::string, std::string> GuestLogin(const std::string& deviceId, const std::string& version = "1.34") {
        // The device id identifies the guest: the same id reaches the same account, another id
        // another one.
        nlohmann::json body = {{"LoginProvider", 6},
                               {"Platform", 2},
                               {"ClientVersion", version},
                               {"GuestLoginData", {{"DeviceId", deviceId}}}};
        const auto envelope = Envelope(service->Post("user/v2login/", body.dump()));
        // A refused login gives two empty strings, so a caller can test the token or the id for
        // emptiness. A missing Status reads as -1 and counts as refused.
        if (envelope.value("Status", -1) != 1) return {};
        return {envelope["Data"]["LoginData"]["Token"], envelope["Data"]["UserData"]["UserId"]};
    }
    // The service knows a replay by requestId: post the same body again for a replay, or pass a
    // new Guid for a new result.
    std::string ResultBody(const std::string& userId, const std::string& requestId, int result) {
        QuendraService::MatchResultRequest request;
        request.P1PlayerId = userId;
        request.P2PlayerId = "AI";
        request.Result = static_cast<QuendraService::GameResultType>(result);
        request.RequestId = requestId;
        request.NormalFinished = true;
        return Json::Write(request);
    }
};

TEST_F(WebServiceTest, GuestAccountIsMadeOnceAndSurvivesARestart) {
    const auto [token, userId] = GuestLogin("device-a");
    ASSERT_FALSE(token.empty());
    const auto profile = Envelope(service->Post("user/getuserdata/", "\"getuserdata\"", token));
    EXPECT_EQ(profile["Status"], 1);
    EXPECT_EQ(profile["Data"]["UserId"], userId);
    // The starting amount is only required to be above zero, so it can change without touching
    // this test.
    const std::int64_t chips = profile["Data"]["Chips"];
    EXPECT_GT(chips, 0);

    // The token from before the restart is used again below; a new login first would hide a lost
    // session.
    ASSERT_TRUE(service->Restart());
    // The account and its session are kept; a second login finds the same account, no longer new.
    EXPECT_EQ(Envelope(service->Post("user/getuserdata/", "\"getuserdata\"", token))["Data"]["UserId"], userId);
    // Written out because GuestLogin returns only the token and the id, while IsNewUser has to be
    // read from the envelope.
    nlohmann::json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", "device-a"}}}};
    const auto again = Envelope(service->Post("user/v2login/", body.dump()));
    EXPECT_EQ(again["Data"]["UserData"]["UserId"], userId);
    EXPECT_EQ(again["Data"]["LoginData"]["IsNewUser"], false);
    EXPECT_NE(GuestLogin("device-b").second, userId);
}

// Friends found on the social network tell each other apart by name: a new account of a network login
// takes the name its token carries; a token without a usable one gives the neutral name.
TEST_F(WebServiceTest, ASocialNetworkAccountTakesThePlayerNameOfItsToken) {
    // The social network runs in the test process, not in the service. The variables must be set
    // before LogIn, so that the access token taken afterwards carries this round's name.
    const auto login = [&](const std::string& id, const char* name) {
        ::setenv("QUENDRA_SOCIAL_ACCOUNT", id.c_str(), 1);
        // Without the unset, the second round would still carry "Ada Arden" from the first.
        if (name) ::setenv("QUENDRA_SOCIAL_NAME", name, 1);
        else ::unsetenv("QUENDRA_SOCIAL_NAME");
        SocialNetwork::Shared().LogIn(nullptr);
        nlohmann::json body = {{"LoginProvider", 0},
                               {"Platform", 2},
                               {"ClientVersion", "1.34"},
                               {"FBLoginData", {{"AccessToken", SocialNetwork::Shared().AccessToken()}, {"FBId", id}}}};
        return Envelope(service->Post("user/v2login/", body.dump()))["Data"]["UserData"];
    };
    // A missing name and one made of a lone control character both fall back to the account id:
    // "sn-cy" with "\x01" expects "sn-cy".
    const struct {
        std::string id;
        const char* name;
        std::string expected;
    } logins[] = {{"sn-ada", "Ada Arden", "Ada Arden"}, {"sn-bob", nullptr, "sn-bob"}, {"sn-cy", "\x01", "sn-cy"}};
    for (const auto& l : logins) {
        const auto user = login(l.id, l.name);
        EXPECT_EQ(user.value("Name", ""), l.expected) << l.id;
        EXPECT_EQ(user.value("DisplayName", ""), l.expected) << l.id;
    }
    // The login and the variables belong to the whole process and would reach later tests.
    SocialNetwork::Shared().LogOut();
    ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
    ::unsetenv("QUENDRA_SOCIAL_NAME");
    // This token was not made by LogIn and carries no account or name, so the result is "Player"
    // and not the FBId "sn-dee".
    nlohmann::json plain = {{"LoginProvider", 0},
                            {"Platform", 2},
                            {"ClientVersion", "1.34"},
                            {"FBLoginData", {{"AccessToken", "token"}, {"FBId", "sn-dee"}}}};
    EXPECT_EQ(Envelope(service->Post("user/v2login/", plain.dump()))["Data"]["UserData"].value("Name", ""), "Player");
}

TEST_F(WebServiceTest, RoutesNeedAValidBearerAndRefuseBadInput) {
    const auto [token, userId] = GuestLogin("device-a");
    // A missing or unknown bearer is refused by HTTP status, so the reply is checked without
    // Envelope, which expects 200.
    for (const std::string& bearer : {std::string(), std::string("not-a-token")})
        for (const char* route : {"user/GetGameData/", "user/getuserdata/", "user/result", "realtime/pingserver/"})
            EXPECT_EQ(service->Post(route, "\"\"", bearer).Status, 401) << route << " with '" << bearer << "'";
    // Unreadable bodies are answered with a Fail envelope; an unknown route is not found.
    EXPECT_EQ(Envelope(service->Post("user/v2login/", "{not json")).value("Status", -1), 0);
    // The bearer is valid here and in the next check, so the body and the route are the only
    // reasons for refusal.
    EXPECT_EQ(Envelope(service->Post("user/result", "[1,2", token)).value("Status", -1), 0);
    EXPECT_EQ(service->Post("user/nosuchroute", "\"\"", token).Status, 404);
    // A guest login without a device id and an out-of-date client are refused with their statuses.
    EXPECT_EQ(Envelope(service->Post("user/v2login/", R"({"LoginProvider":6,"ClientVersion":"1.34"})"))["Status"], 400);
    // The device id is present, so the version alone causes the refusal, with a status of its own.
    nlohmann::json old = {{"LoginProvider", 6}, {"ClientVersion", "1.20"}, {"GuestLoginData", {{"DeviceId", "x"}}}};
    EXPECT_EQ(Envelope(service->Post("user/v2login/", old.dump()))["Status"], 6);
}

TEST_F(WebServiceTest, AResultCountsOnceAndOnlyForTheCaller) {
    const auto [token, userId] = GuestLogin("device-a");
    const auto [otherToken, otherId] = GuestLogin("device-b");
    // Asks the service anew at each call, so the comparisons see the stored balance.
    const auto chipsOf = [&](const std::string& t) {
        return Envelope(service->Post("user/getuserdata/", "\"getuserdata\"", t))["Data"]["Chips"].get<std::int64_t>();
    };
    const std::int64_t before = chipsOf(token);
    // Kept in a variable so that the second post carries the same request id.
    const std::string win = ResultBody(userId, Guid::NewGuid().ToString(), 0);
    EXPECT_EQ(Envelope(service->Post("user/result", win, token))["Status"], 1);
    const std::int64_t after = chipsOf(token);
    EXPECT_GT(after, before);
    // The same request again (a replay) changes nothing.
    EXPECT_EQ(Envelope(service->Post("user/result", win, token))["Status"], 1);
    // The replay is answered with Status 1 like the first post; only the unchanged balance shows
    // that it was not counted twice.
    EXPECT_EQ(chipsOf(token), after);
    // Another account cannot post a result under this player's id.
    EXPECT_EQ(
        Envelope(service->Post("user/result", ResultBody(userId, Guid::NewGuid().ToString(), 0), otherToken))["Status"],
        5);
    // The foreign post had a new request id, so the replay rule cannot be what kept the balance
    // unchanged.
    EXPECT_EQ(chipsOf(token), after);
}

// The global and the country ranking list every account by its rating, also one that has never looked at a
// ranking nor played; the asking player's own line is its line of the list.
TEST_F(WebServiceTest, TheRankingsListEveryAccountNotOnlyThoseWhoLookedAtThem) {
    const auto [token, userId] = GuestLogin("device-a");
    const auto [otherToken, otherId] = GuestLogin("device-b");
    ASSERT_FALSE(token.empty() || otherToken.empty());
    // The board number is the whole request body. Only the first account asks; the second does
    // nothing after its login and must be listed all the same.
    for (const char* board : {"3", "2"}) {
        SCOPED_TRACE(board);
        const auto data =
            Envelope(service->Post("leaderboard/getleaderboard", board, token))["Data"]["LeaderboardData"];
        // A set leaves the order of the lines out of the comparison.
        std::set<std::string> listed;
        for (const auto& line : data["RankingPlayers"]) listed.insert(line["UserId"].get<std::string>());
        EXPECT_EQ(listed, (std::set<std::string>{userId, otherId}));
        EXPECT_EQ(data["User"]["UserId"], userId);
    }
}

// Every spelling of the route table reaches one operation; the pairs that differ only in letter case
// or slashes are one operation.
TEST(RouteTable, SpellingsOfOneOperationMeetAndTheListIsComplete) {
    // A new operation raises this count and the one at the end; a new spelling of an existing
    // operation raises only this one and belongs in the pairs.
    EXPECT_EQ(QuendraService::WebRoutes::All.size(), 73u);
    // The pairs cover letter case, a trailing slash and, in the last one, a leading slash.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"Items/GetUseritemData/", "items/GetUserItemData/"},
        {"items/buyitem/", "items/buyitem"},
        {"user/setchargeamount/", "user/setchargeamount"},
        {"leaderboard/GetLeaderboard/", "leaderboard/getleaderboard"},
        {"user/GetPlayerStatistics", "user/getplayerstatistics"},
        {"korvelrelation/updaterelation/", "/korvelrelation/updaterelation"}};
    for (const auto& [a, b] : pairs) EXPECT_EQ(RouteTable::Normal(a), RouteTable::Normal(b)) << a;
    // Apart from those pairs every spelling names its own operation.
    std::set<std::string> operations;
    for (const auto route : QuendraService::WebRoutes::All) operations.insert(RouteTable::Normal(route));
    // Each of the six pairs folds two spellings into one: 73 - 6 = 67.
    EXPECT_EQ(operations.size(), 67u);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The settings name test accounts by user id; only their profiles (login and refresh) carry the mark.
TEST_F(WebServiceTest, TheSettingsMarkTestAccountsAndNoOthers) {
    // The test edits service.txt, so it works on a copy of the content and leaves the source tree
    // as it is.
    TestFolder contentFolder{"payment-test-content"};
    TestFolder dataFolder{"payment-test-data"};
    const std::filesystem::path& content = contentFolder.Path();
    std::filesystem::copy(QUENDRA_SOURCE_DIR "/server/content", content, std::filesystem::copy_options::recursive);
    auto started = ServiceProcess::Start(dataFolder, 0, content);
    ASSERT_TRUE(started) << started.Error();
    // Replaces the process SetUp started; from here GuestLogin and the posts go to the one with
    // the copied content.
    service = std::move(started.Value());
    const auto [testToken, testId] = GuestLogin("device-test");
    const auto [otherToken, otherId] = GuestLogin("device-other");
    ASSERT_FALSE(testId.empty());
    // The fallback is true, so a profile without the field fails the checks that expect no mark.
    const auto profileMark = [&](const std::string& token) {
        return Envelope(service->Post("user/getuserdata/", "\"getuserdata\"", token))["Data"].value("PaymentTestUser",
                                                                                                    true);
    };
    EXPECT_FALSE(profileMark(testToken)) << "none by default";

    std::ifstream shipped(content / "service.txt");
    std::string settings((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const auto at = settings.find("PaymentTestUsers =");
    ASSERT_NE(at, std::string::npos);
    // "PaymentTestUsers =" is 18 characters long, so the text goes in right behind the equals
    // sign. The id stands second in the list with spaces around it, so splitting and trimming are
    // tested too.
    settings.insert(at + 18, " someone-else, " + testId + " ");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(content / "service.txt") << settings;
    ASSERT_TRUE(service->Restart());
    EXPECT_TRUE(profileMark(testToken));
    EXPECT_FALSE(profileMark(otherToken));
    nlohmann::json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", "device-test"}}}};
    EXPECT_EQ(Envelope(service->Post("user/v2login/", body.dump()))["Data"]["UserData"]["PaymentTestUser"], true);
    // The fixture's service would outlive the two local folders, so the process is ended before
    // they are destroyed.
    service.reset();
}

// The game's own analytics records are kept as they come, before a login too; a malformed or overlong
// record is refused and not kept.
TEST_F(WebServiceTest, AnalyticsRecordsAreKeptAndBadOnesRefused) {
    // The records are posted without a token, as before a login. They differ only in Value, so the
    // 300 characters alone explain the second refusal.
    const auto record = [](const std::string& value) {
        return nlohmann::json{{"DeviceId", "device-a"}, {"Platform", "Guest"}, {"Category", "Login"}, {"Value", value}}
            .dump();
    };
    EXPECT_EQ(Envelope(service->Post("log/logcustomanalyticsdata", record("Clicked")))["Status"], 1);
    EXPECT_EQ(Envelope(service->Post("log/logcustomanalyticsdata", record(std::string(300, 'x'))))["Status"], 0);
    EXPECT_EQ(Envelope(service->Post("log/logcustomanalyticsdata", "{broken"))["Status"], 0);
    // The process ends before the test opens its database file.
    service->Stop();
    sqlite3* db = nullptr;
    const auto file = folder.Path() / "service.db";
    ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    // An aggregate query yields one row even for an empty table, so the count tells whether
    // anything was kept. With a count of 1, MAX(value) is that record's own value.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*), MAX(value) FROM analytics_records", -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    // The text belongs to the statement and must be read before it is finalized, which in turn has
    // to come before the close.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(count, 1)), "Clicked");
    sqlite3_finalize(count);
    sqlite3_close(db);
}

} // namespace
} // namespace Quendra
