// No credential a client holds acts for another account or as the game server, tokens lapse and are retired,
// and reading another player's card or a leaderboard leaves that player's account as it was. Against the local
// service over HTTP on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "tests/server/game_server/raw_game_client.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"

namespace Quendra {
namespace {

using nlohmann::json;

// Expected values of the envelope's Status, which is separate from the HTTP status: a token
// retired by a newer login is answered with HTTP 401 and Status 4. The tests take Status 1 for
// success.
constexpr int kUserSessionError = 13;
constexpr int kAlreadyLogined = 4;
constexpr int kNotAllowed = 5;
constexpr int kRecordNotFound = 11;

struct Player {
    std::string Token, Id;
};

struct AccountBoundaryTest : ::testing::Test {
    TestFolder dir{"account-boundary"};
    std::unique_ptr<ServiceProcess> service;

    // The shipped content with each `from` of `file` replaced by its `to`.
    std::filesystem::path ContentWith(const std::string& file,
                                      const std::vector<std::pair<std::string, std::string>>& edits) {
        // Each edit replaces the first match only, and edits run in order, so a later one sees
        // what an earlier one wrote. Call this once a test: the copy does not overwrite, and
        // throws on files already there.
        const auto folder = dir.Path() / "content";
        std::filesystem::create_directories(folder);
        std::filesystem::copy(std::string(QUENDRA_SOURCE_DIR) + "/server/content", folder,
                              std::filesystem::copy_options::recursive);
        std::ifstream in(folder / file);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string edited = text.str();
        for (const auto& [from, to] : edits) {
            const auto at = edited.find(from);
            // A text that is no longer in the shipped file fails the test here, so it cannot pass
            // on content that was never edited.
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) edited.replace(at, from.size(), to);
        }
        std::ofstream(folder / file) << edited;
        return folder;
    }
    void Start(const std::filesystem::path& content = {}) {
        auto started = ServiceProcess::Start(dir.Path() / "data", 0, content);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }
    struct Answer {
        int Http = 0;
        json Envelope;
    };
    Answer Post(const std::string& route, const json& body, const std::string& bearer) {
        const auto reply = service->Post(route, body.dump(), bearer);
        // Parsing without exceptions turns a body that is not JSON, such as the empty one of
        // status 0, into a discarded value instead of throwing here.
        return {reply.Status, json::parse(reply.Body, nullptr, false)};
    }
    // Logs in with a device id as the whole identity: the same device gets the same account, but
    // each login gives a new token and retires the one before. So calling this twice for one
    // device makes the first Player's token useless.
    Player Guest(const std::string& device) {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", device}}}};
        const json data = Post("user/v2login/", body, "").Envelope["Data"];
        return {data["LoginData"]["Token"], data["UserData"]["UserId"]};
    }
    // Reading is not neutral for the account's owner: the list of expired items is handed out once
    // and is null on the next read.
    json Profile(const Player& p) { return Post("user/getuserdata/", "getuserdata", p.Token).Envelope["Data"]; }
    json Search(const Player& p, bool first) {
        const json body = {{"UserId", p.Id},   {"MatchFlag", 0},   {"RoomId", 5},        {"Cancelled", false},
                           {"SubVersion", 34}, {"MainVersion", 1}, {"FirstTime", first}, {"GameType", 0}};
        return Post("match/register/", body, p.Token).Envelope;
    }
    static json Report(const std::string& matchId, const std::string& p1, const std::string& p2) {
        return {
            {"RequestId", matchId}, {"P1PlayerId", p1}, {"P2PlayerId", p2}, {"Result", 1}, {"NormalFinished", true}};
    }
    // What a result, a charge or a match would change of an account.
    static json Standing(const json& profile) {
        // An array in a fixed order, so one comparison covers all five values.
        return {profile["Chips"], profile["Gold"], profile["XP"], profile["Elo"], profile["MatchesWon"]};
    }
};

// The refusals come first and the accepted report last, on the same match: that it still settles
// shows that the match was open all along, and that the earlier reports were refused for their
// key, match id or players.
TEST_F(AccountBoundaryTest, NoClientCredentialActsForAnotherAccountOrAsTheGameServer) {
    Start();
    const Player a = Guest("boundary-a"), b = Guest("boundary-b"), c = Guest("boundary-c");
    // A live match the service made for A and B.
    ASSERT_EQ(Search(a, true)["Status"], 3);
    const std::string matchId = Search(b, true)["Data"]["MatchId"];
    // Taken once the match exists, so that whatever making it changed is not counted against the
    // reports.
    const json before = Standing(Profile(b));

    // A's own token with B's id, on every route that acts for the account it names.
    const struct {
        const char* Route;
        json Body;
    } theirs[] = {
        {"user/result", json::parse(ServiceProcess::RankedResultBody(b.Id, true))},
        {"user/setchargeamount", {{"P1Id", b.Id}, {"P2Id", "AI"}, {"P1SpentItemCharges", json::object()}}},
        {"match/register/",
         {{"UserId", b.Id},
          {"MatchFlag", 0},
          {"RoomId", 5},
          {"FirstTime", true},
          {"MainVersion", 1},
          {"SubVersion", 34}}},
    };
    // A's token is valid, so the answer is kNotAllowed and not a session error.
    for (const auto& attempt : theirs)
        EXPECT_EQ(Post(attempt.Route, attempt.Body, a.Token).Envelope["Status"], kNotAllowed) << attempt.Route;

    // The game server's routes refuse every credential but its own key.
    const std::string key = service->GameServerKey();
    // The last two are near misses: the key has 64 digits, so they send 63 and 65, and a check
    // that compared only a shared prefix would let one of them in.
    const struct {
        const char* What;
        std::string Bearer;
    } clients[] = {{"the players' realtime hash", GameClientTokenHash()},
                   {"a player's token", a.Token},
                   {"no bearer", ""},
                   {"garbage", "garbage"},
                   {"the key cut short", key.substr(0, key.size() - 1)},
                   {"the key and more", key + "0"}};
    for (const auto& client : clients) {
        // The match and its two players are right, so only the bearer can be the reason for the
        // refusal.
        EXPECT_EQ(Post("gameserver/liveresult", Report(matchId, a.Id, b.Id), client.Bearer).Envelope["Status"],
                  kNotAllowed)
            << client.What;
        EXPECT_EQ(Post("gameserver/sessionitems", json{a.Id, b.Id}, client.Bearer).Envelope["Status"], kNotAllowed)
            << client.What;
    }
    // With its key, the game server settles only a match the service made, between the players it was made for.
    EXPECT_EQ(Post("gameserver/liveresult", Report("not-a-match", a.Id, b.Id), key).Envelope["Status"],
              kRecordNotFound);
    // One stranger at a time, on each side, so that checking just one of the players would not be
    // enough.
    EXPECT_EQ(Post("gameserver/liveresult", Report(matchId, a.Id, c.Id), key).Envelope["Status"], kRecordNotFound);
    EXPECT_EQ(Post("gameserver/liveresult", Report(matchId, c.Id, b.Id), key).Envelope["Status"], kRecordNotFound);
    EXPECT_EQ(Standing(Profile(b)), before) << "nothing of B's changed";
    // C has no earlier snapshot, so an account made just now serves as one: new guests start with
    // equal values.
    EXPECT_EQ(Standing(Profile(c)), Standing(Profile(Guest("boundary-fresh")))) << "nor of C's";
    // B and A are given in the other order than in the refused reports, and the service still
    // takes them as the match's players.
    const Answer settled = Post("gameserver/liveresult", Report(matchId, b.Id, a.Id), key);
    EXPECT_TRUE(settled.Envelope["Data"].is_object()) << settled.Envelope.dump();
}

TEST_F(AccountBoundaryTest, RefusedTokensAreAnsweredWithWhyAndANewLoginRetiresTheOld) {
    Start();
    const Player first = Guest("boundary-a");
    // Shows that the token worked before the second login, so its refusal below comes from that
    // login.
    ASSERT_EQ(Post("user/getuserdata/", "getuserdata", first.Token).Http, 200);
    const Player second = Guest("boundary-a");
    ASSERT_EQ(second.Id, first.Id);
    const struct {
        const char* What;
        std::string Bearer;
        int Why;
    } tokens[] = {{"none", "", kUserSessionError},
                  {"garbage", "garbage", kUserSessionError},
                  {"cut short", second.Token.substr(0, second.Token.size() - 1), kUserSessionError},
                  {"the players' realtime hash", GameClientTokenHash(), kUserSessionError},
                  {"the game server's key", service->GameServerKey(), kUserSessionError},
                  {"retired by the newer login", first.Token, kAlreadyLogined}};
    for (const auto& token : tokens)
        for (const char* route : {"user/getuserdata/", "user/result", "items/buyitem/"}) {
            // The body names no result and no item; the answer must still be about the token.
            const Answer answer = Post(route, "x", token.Bearer);
            EXPECT_EQ(answer.Http, 401) << token.What << " on " << route;
            EXPECT_EQ(answer.Envelope["Status"], token.Why) << token.What << " on " << route;
        }
    // The refused tries must not have cost the account its current token.
    EXPECT_EQ(Post("user/getuserdata/", "getuserdata", second.Token).Http, 200);
    // The database (and its write-ahead log) keeps no token in the clear.
    service->Stop();
    for (const char* name : {"service.db", "service.db-wal"}) {
        // A file that is not there reads as empty text: SQLite normally removes the write-ahead
        // log when the last connection closes cleanly.
        std::ifstream file(dir.Path() / "data" / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(bytes.str().find(second.Token), std::string::npos) << name;
    }
}

TEST_F(AccountBoundaryTest, ATokenLapsesAfterTheIdleTime) {
    Start(ContentWith("service.txt", {{"SessionIdleSeconds = 86400", "SessionIdleSeconds = 0.5"}}));
    const Player p = Guest("boundary-idle");
    // Unused for longer than the idle time (the wait is what is tested, not a deadline).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The wait of 1.5 seconds is three times the idle time of 0.5 seconds set above.
    const Answer lapsed = Post("user/getuserdata/", "getuserdata", p.Token);
    EXPECT_EQ(lapsed.Http, 401);
    EXPECT_EQ(lapsed.Envelope["Status"], kUserSessionError);
    // Asked again to see that the refused use did not renew the token.
    EXPECT_EQ(Post("user/getuserdata/", "getuserdata", p.Token).Envelope["Status"], kUserSessionError) << "for good";
    // Only the token lapsed: the same device logs in to the same account.
    const Player again = Guest("boundary-idle");
    EXPECT_EQ(again.Id, p.Id);
    EXPECT_EQ(Post("user/getuserdata/", "getuserdata", again.Token).Http, 200);
}

TEST_F(AccountBoundaryTest, ReadingAnothersCardOrALeaderboardLeavesTheirExpiredItemsAndNoticeInPlace) {
    // The watch is sold for chips and lasts a second (the only week of the shop is the watch's).
    Start(ContentWith("shop.json", {{R"({"ChipPrice": 0, "GoldPrice": 50,
     "ItemData": {"ItemId": "5a1c0005-0000-4000-8000-000000000001")",
                                     R"({"ChipPrice": 100, "GoldPrice": 50,
     "ItemData": {"ItemId": "5a1c0005-0000-4000-8000-000000000001")"},
                                    {R"("ItemDuration": 604800)", R"("ItemDuration": 1)"}}));
    const Player owner = Guest("boundary-owner"), reader = Guest("boundary-reader");
    ASSERT_EQ(Post("items/buyitem/",
                   {{"ItemId", "5a1c0005-0000-4000-8000-000000000001"}, {"PriceType", 0}, {"TransactionOrigin", 3}},
                   owner.Token)
                  .Envelope["Status"],
              1);
    // The owner is on the leaderboard with a result.
    ASSERT_EQ(Post("user/result", json::parse(ServiceProcess::RankedResultBody(owner.Id, true)), owner.Token)
                  .Envelope["Status"],
              1);
    // The item lasts 1 second and the wait is 1.5, so it has lapsed before the reader asks for
    // anything. The owner's profile is not read until the end, since that read would use up the
    // notice.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    const json card =
        Post("user/getplayerdetails", {{"UserId", owner.Id}, {"IncludeEquippedItems", true}}, reader.Token).Envelope;
    ASSERT_EQ(card["Status"], 1) << card.dump();
    for (const auto& item : card["Data"]["EquippedItems"])
        EXPECT_NE(item["ItemData"]["Name"], "TimeKeeper") << "an item past its time is not shown as worn";
    for (int board = 1; board <= 3; ++board)
        EXPECT_EQ(Post("leaderboard/GetLeaderboard/", board, reader.Token).Envelope["Status"], 1) << board;

    // The owner's first read since the item lapsed. One entry here means that neither the card nor
    // the boards dropped the item or spent its notice.
    const json mine = Profile(owner);
    ASSERT_EQ(mine["ExpiredItemList"].size(), 1u) << "the owner is still told: " << mine.dump();
    EXPECT_EQ(mine["ExpiredItemList"][0]["ItemData"]["Name"], "TimeKeeper");
    EXPECT_TRUE(Profile(owner)["ExpiredItemList"].is_null()) << "once";
}

} // namespace
} // namespace Quendra
