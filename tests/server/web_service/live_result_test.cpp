// A live match made by the service and played through the game server counts for both players: the game
// server reports how it ended, and only a report of a match the service made, with the right key, counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/languages/built_in_languages.h"
#include "frame/localization/localization.h"
#include "platform/json/json.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "server/game/result_reporter.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/server/service_process/service_process.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/match_result_request.h"
#include "records/web/player_statistics.h"
#include "records/web/player_statistics_response.h"

namespace Quendra {
namespace {

using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
using R = V2RealtimeRecords;
using nlohmann::json;

// Holds the web service for a test and the requests made of it. The game server and the reporter
// are created in the test itself, because they need the service's port and key first.
struct LiveResultTest : ::testing::Test {
    std::unique_ptr<ServiceProcess> service;
    void SetUp() override {
        // The process id keeps runs at the same time apart, and clearing the folder first keeps
        // accounts of an earlier run with the same id from changing the expected counts.
        const auto dir = std::filesystem::temp_directory_path() / ("quendra-live-result-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        auto started = ServiceProcess::Start(dir);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }
    // Takes the bearer as a parameter, since the calls come from two players and from the game
    // server with its key.
    json Post(const std::string& route, const std::string& body, const std::string& bearer) {
        const auto reply = service->Post(route, body, bearer);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }
    struct Player {
        std::string Token, Id;
    };
    Player Guest(const std::string& device) {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", device}}}};
        const json reply = Post("user/v2login/", body.dump(), "");
        return {reply["Data"]["LoginData"]["Token"], reply["Data"]["UserData"]["UserId"]};
    }
    // Registers a search, or asks again for its outcome when first is false. The game type is the
    // low four bits of the flag, so flag 0 sends type 0.
    json Search(const Player& p, bool first, int flag) {
        const json body = {{"UserId", p.Id},   {"MatchFlag", flag}, {"RoomId", 5},        {"Cancelled", false},
                           {"SubVersion", 34}, {"MainVersion", 1},  {"FirstTime", first}, {"GameType", flag & 0xF}};
        return Post("match/register/", body.dump(), p.Token);
    }
    // Played and won of a player's eight-ball block.
    std::pair<std::string, std::string> EightBall(const Player& asker, const std::string& id) {
        // The asker's token goes with another player's id, so one player can read both records.
        const json reply = Post("user/GetPlayerStatistics", json{{"UserId", id}}.dump(), asker.Token);
        const auto read = Json::Read<QuendraService::PlayerStatisticsResponse>(reply["Data"].dump());
        // An unreadable or empty answer gives two empty strings, which match none of the expected
        // counts, so the comparison fails instead of the test crashing on front().
        if (!read.Ok() || !read.Value().PlayerStatistics || read.Value().PlayerStatistics->empty()) return {};
        std::pair<std::string, std::string> counts;
        for (const auto& [name, value] : read.Value().PlayerStatistics->front().StatsData) {
            if (name == "ID_StatsMatchesPlayed") counts.first = value;
            if (name == "ID_StatsMatchesWon") counts.second = value;
        }
        return counts;
    }
    json Profile(const Player& p) { return Post("user/getuserdata/", "\"getuserdata\"", p.Token)["Data"]; }
    double Elo(const Player& p) { return Profile(p)["Elo"]; }
    // Names the first id as the winner of a normally finished match, so the order of the two ids
    // decides who is credited.
    std::string Report(const std::string& matchId, const std::string& p1, const std::string& p2) {
        QuendraService::MatchResultRequest report;
        report.RequestId = matchId;
        report.P1PlayerId = p1;
        report.P2PlayerId = p2;
        report.Result = QuendraService::GameResultType::Player1Win;
        report.NormalFinished = true;
        return Json::Write(report);
    }
};

TEST_F(LiveResultTest, AMatchPlayedThroughTheGameServerCountsOnceForBothPlayers) {
    const Player a = Guest("live-a"), b = Guest("live-b");
    const double eloA = Elo(a), eloB = Elo(b);
    // Two searches of eight-ball, casual, meet.
    ASSERT_EQ(Search(a, true, 0)["Status"], 3);
    // The first search found nobody yet; the second is matched at once. When A asks again, it must
    // get the same match id, or the two would join different rooms.
    const json found = Search(b, true, 0);
    ASSERT_EQ(found["Status"], 1);
    const std::string matchId = found["Data"]["MatchId"];
    ASSERT_EQ(Search(a, false, 0)["Data"]["MatchId"], matchId);
    // The opponent comes with the items it has equipped: the match's player details show them and their bars.
    const auto equipped = [](const json& items) {
        // Sorted ids make the comparison independent of the order in which the two replies list
        // the items. An entry without the Equipped field counts as not equipped.
        std::vector<std::string> ids;
        for (const json& item : items)
            if (item.value("Equipped", false)) ids.push_back(item["ItemData"]["ItemId"].get<std::string>());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto mine = equipped(Profile(a)["UserItems"]);
    // Two empty lists would be equal too, so there must be something to compare.
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(equipped(found["Data"]["Opponent"]["UserItems"]), mine);

    const std::string key = service->GameServerKey();
    V2RealtimeRecords::InitSerializers();
    // Declared before the server, so it is destroyed after it: the callback below holds a
    // reference to the reporter.
    ResultReporter reporter("127.0.0.1", service->WebPort(), key);
    GameServer::Options options;
    options.ExpectedToken = GameClientTokenHash();
    // Links the game server to the web service: each finished match goes to the reporter, along
    // with what the server supplied for settling it.
    options.OnMatchOver = [&reporter](const GameServer::MatchOver& over, GameServer::Options::Settled settled) {
        reporter.Report(over, std::move(settled));
    };
    auto server = GameServer::Start(options);
    ASSERT_TRUE(server) << server.Error();
    TestClient seatA, seatB;
    ASSERT_TRUE(SeatBoth(seatA, seatB, server.Value()->Port(), options.ExpectedToken, a.Id, b.Id,
                         Guid::Parse(matchId).value()));
    const auto won =
        R::ToValue(QuendraNetwork::GameResultData(QuendraService::GameResultType::Player1Win, false, false));
    // Both seats send the same outcome, in terms of seats and not of the sender: Player1Win means
    // A, who has seat 1, on either connection.
    seatA.Send(Op::GetGameResult, {{0, won}});
    seatB.Send(Op::GetGameResult, {{0, won}});
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] { return seatB.Count(Rsp::GetGameOver) > 0; }));
    // Waits at most about 5 seconds, 500 rounds of 10 ms, for the report to be delivered. The
    // statistics are read only after that.
    for (int i = 0; i < 500 && reporter.Delivered() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(reporter.Delivered(), 1);

    // A has played 1 and won 1, B has played 1 and won 0. The counts are compared as strings, as
    // the statistics carry them.
    EXPECT_EQ(EightBall(a, a.Id), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(EightBall(a, b.Id), std::make_pair(std::string("1"), std::string("0")));
    EXPECT_GT(Elo(a), eloA);
    EXPECT_LT(Elo(b), eloB);

    // Both players' game-over records carry the service's figures, seat 1 as P1, and say who won.
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] { return seatA.Count(Rsp::GetGameOver) > 0; }));
    // Both records must hold the same figures, since P1 and P2 mean the seats and not the
    // receiver. Only Win depends on who reads it.
    for (TestClient* client : {&seatA, &seatB}) {
        const auto over = R::Record<QuendraNetwork::V2GameOverData>(*client->Last(Rsp::GetGameOver), 0);
        ASSERT_TRUE(over);
        EXPECT_EQ(over->Win, client == &seatA);
        EXPECT_DOUBLE_EQ(over->P1Elo, Elo(a));
        EXPECT_DOUBLE_EQ(over->P2Elo, Elo(b));
        // The change in the record must equal the service's rating now minus the one read before
        // the match.
        EXPECT_DOUBLE_EQ(over->P1EloDif, Elo(a) - eloA);
        EXPECT_DOUBLE_EQ(over->P2EloDif, Elo(b) - eloB);
        EXPECT_GT(over->P1XpDif, over->P2XpDif);
        EXPECT_GT(over->P1ChipDif, 0);
        EXPECT_EQ(over->P2ChipDif, 0);
        EXPECT_EQ(over->P1XP, Post("user/getuserdata/", "\"getuserdata\"", a.Token)["Data"]["XP"].get<int>());
        EXPECT_FALSE(over->P1MatchRewards.empty());
        // The result panel names each line by its language key: a plain word would show untranslated.
        BuiltInLanguages::Install("Thai");
        // Localize gives back its argument when it has no translation, so an unchanged text
        // reveals a line that is no key.
        for (const auto& [line, amount] : over->P1MatchRewards)
            EXPECT_NE(Localization::Localize(line), line) << line << " is no language key";
    }

    // The same report again, a wrong key, other players or an unknown match change nothing; the same report is
    // answered with the figures as they stand.
    const json again = Post("gameserver/liveresult", Report(matchId, a.Id, b.Id), key)["Data"];
    // The repeated report gets the current totals with a difference of 0, which shows that the
    // match was not counted again.
    EXPECT_EQ(again["P1XP"], Profile(a)["XP"]);
    EXPECT_EQ(again["P2Chips"], Profile(b)["Chips"]);
    EXPECT_EQ(again["P1XpDif"], 0);
    // A player's own token is refused with 5 although the report is otherwise right, so players
    // cannot report results themselves.
    EXPECT_EQ(Post("gameserver/liveresult", Report(matchId, a.Id, b.Id), a.Token)["Status"], 5);
    EXPECT_EQ(Post("gameserver/liveresult", Report(matchId, a.Id, "someone"), key)["Status"], 11);
    // A fresh id belongs to no match the service made and gets the same status as a wrong pair of
    // players.
    EXPECT_EQ(Post("gameserver/liveresult", Report(Guid::NewGuid().ToString(), a.Id, b.Id), key)["Status"], 11);
    EXPECT_EQ(EightBall(a, a.Id), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(EightBall(a, b.Id), std::make_pair(std::string("1"), std::string("0")));

    // A rematch: both ask, both join again into a room under a new id. Its result shows each player's figures
    // as the service has them (level, rating and chips), not those of a new account.
    seatA.Send(Op::GetRematchRequest);
    seatB.Send(Op::GetRematchRequest);
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB},
                             [&] { return seatA.Count(Rsp::StartRematch) && seatB.Count(Rsp::StartRematch); }));
    seatA.Peer.Disconnect();
    seatB.Peer.Disconnect();
    TestClient againA, againB;
    // The order of this list matters: B joins first and takes seat 1, the reverse of the first
    // match. Figures tied to the player and not to the seat would otherwise go unnoticed.
    for (const auto& [client, own, other] : {std::tuple{&againB, b.Id, a.Id}, std::tuple{&againA, a.Id, b.Id}}) {
        ASSERT_TRUE(ConnectAndAuthenticate(*client, server.Value()->Port(), options.ExpectedToken));
        QuendraNetwork::ClientData join;
        join.PlayerId = own;
        join.OpponentId = other;
        join.ClientCueData = QuendraNetwork::CueData();
        // The join names the old match and sets the rematch flag; the new id comes from the server
        // afterwards.
        join.MatchId = Guid::Parse(matchId).value();
        join.IsRematch = true;
        client->Send(Op::JoinSession, {{0, R::ToValue(join)}});
    }
    ASSERT_TRUE(ServiceUntil({&againA, &againB}, [&] { return againA.Count(Rsp::GetNewMatchId) > 0; }));
    // The same Player1Win now makes B the winner, because B has seat 1.
    const auto bWins =
        R::ToValue(QuendraNetwork::GameResultData(QuendraService::GameResultType::Player1Win, false, false));
    againA.Send(Op::GetGameResult, {{0, bWins}});
    againB.Send(Op::GetGameResult, {{0, bWins}});
    ASSERT_TRUE(ServiceUntil({&againA, &againB},
                             [&] { return againA.Count(Rsp::GetGameOver) && againB.Count(Rsp::GetGameOver); }));
    // Read after both game-over records have arrived, so that they can be compared with what the
    // service holds by then.
    const json profileA = Profile(a), profileB = Profile(b);
    // If A had no experience, the figures of a new account could pass for the right ones below.
    ASSERT_GT(profileA["XP"].get<int>(), 0);
    for (TestClient* client : {&againA, &againB}) {
        const auto over = R::Record<QuendraNetwork::V2GameOverData>(*client->Last(Rsp::GetGameOver), 0);
        ASSERT_TRUE(over);
        // B joined first: seat 1.
        EXPECT_EQ(over->P1XP, profileB["XP"].get<int>());
        // A is P2 this time, so its experience, rating and chips are expected on that side.
        EXPECT_EQ(over->P2XP, profileA["XP"].get<int>());
        EXPECT_DOUBLE_EQ(over->P2Elo, profileA["Elo"].get<double>());
        EXPECT_EQ(over->P2Chips, profileA["Chips"].get<std::int64_t>());
        EXPECT_EQ(over->Win, client == &againB);
    }
}

} // namespace
} // namespace Quendra
