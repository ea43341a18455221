// A live match the service made: only the players it matched take the seats (each holds its own seat ticket from
// the match reply, which the game server checks with the key it shares with the service), and every shot spends
// the shooter's item charges at the service, which the shooter is told of. The service, the game server and every
// link are real, on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "records/realtime/hit_ball_info_data.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/start_settings_data.h"
#include "realtime/v2_realtime_records.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/session_item_data.h"
#include "server/game/game_server.h"
#include "server/game/result_reporter.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/server/service_process/service_process.h"
#include "tests/support/wait.h"

namespace Quendra {
namespace {

using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
using R = V2RealtimeRecords;
using nlohmann::json;

struct ServiceMatchTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quendra-seat-ticket-" + std::to_string(::getpid()));
    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<ResultReporter> reporter;
    std::unique_ptr<GameServer> server;
    std::string hash = GameClientTokenHash();
    struct Player {
        std::string Token, Id, Ticket;
        Guid MatchId;
    };

    void SetUp() override {
        std::filesystem::remove_all(dir);
        auto started = ServiceProcess::Start(dir);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        V2RealtimeRecords::InitSerializers();
        reporter = std::make_unique<ResultReporter>("127.0.0.1", service->WebPort(), service->GameServerKey());
        GameServer::Options options;
        options.ExpectedToken = hash;
        options.JoinKey = service->GameServerKey();
        options.OnShotCharges = [this](const std::string& match, const std::string& player,
                                       GameServer::Options::ChargesSpent spent) {
            reporter->SpendShotCharges(match, player, std::move(spent));
        };
        options.OnItemsWanted = [this](const std::string& p1, const std::string& p2,
                                       GameServer::Options::ItemsFetched fetched) {
            reporter->FetchSessionItems(p1, p2, std::move(fetched));
        };
        auto made = GameServer::Start(options);
        ASSERT_TRUE(made) << made.Error();
        server = std::move(made).Value();
    }
    void TearDown() override {
        server.reset();
        reporter.reset();
        service.reset();
        std::filesystem::remove_all(dir);
    }
    json Post(const std::string& route, const json& body, const std::string& bearer) {
        return json::parse(service->Post(route, body.dump(), bearer).Body, nullptr, false);
    }
    Player Guest(const std::string& device) {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", device}}}};
        const json reply = Post("user/v2login/", body, "");
        return {reply["Data"]["LoginData"]["Token"], reply["Data"]["UserData"]["UserId"], {}, {}};
    }
    // One search request; the match's ticket and id once the service found the opponent.
    bool Search(Player& p, bool first) {
        const json reply =
            Post("match/register/", {{"UserId", p.Id}, {"MatchFlag", 0}, {"FirstTime", first}, {"Cancelled", false}},
                 p.Token);
        if (reply["Status"] != 1) return false;
        p.Ticket = reply["Data"]["ServerPassword"];
        p.MatchId = Guid::Parse(reply["Data"]["MatchId"].get<std::string>()).value();
        return true;
    }
    // Two guests the service matched with each other.
    std::pair<Player, Player> Matched() {
        Player a = Guest("ticket-a"), b = Guest("ticket-b");
        EXPECT_FALSE(Search(a, true));
        EXPECT_TRUE(Search(b, true));
        EXPECT_TRUE(Search(a, false));
        EXPECT_EQ(a.MatchId, b.MatchId);
        return {a, b};
    }
    // Returns once the service has answered everything the game server sent it so far (its requests go in order).
    void Drain() {
        std::atomic<bool> done{false};
        reporter->FetchSessionItems("", "", [&done](auto) { done = true; });
        ASSERT_TRUE(StepUntil([] {}, [&done] { return done.load(); }));
    }
    json OwnedItem(const Player& p, const std::string& id) {
        const json items = Post("Items/GetUseritemData/", "getuserdata", p.Token);
        for (const auto& item : items["Data"])
            if (item["ItemData"]["ItemId"] == id) return item;
        return nullptr;
    }
};

TEST_F(ServiceMatchTest, OnlyThePlayersTheServiceMatchedTakeTheSeats) {
    const auto [first, second] = Matched();
    // Named copies: lambdas below take them.
    const Player a = first, b = second;
    ASSERT_FALSE(a.Ticket.empty());
    ASSERT_NE(a.Ticket, b.Ticket);

    // Player B names A (with its own ticket, with none, with a made-up one) and names itself with A's ticket:
    // none of it takes a seat.
    TestClient intruder;
    ASSERT_TRUE(ConnectAndAuthenticate(intruder, server->Port(), hash));
    const std::vector<std::pair<std::string, std::string>> refused{
        {a.Id, b.Ticket}, {a.Id, ""}, {a.Id, std::string(64, '0')}, {b.Id, a.Ticket}};
    for (const auto& [id, ticket] : refused) SendJoin(intruder, id, b.Id, a.MatchId, ticket);
    ASSERT_TRUE(ServiceUntil({&intruder}, [&] { return server->DroppedFrames() == 4; }));

    // The real players are seated, the first to come in the first seat.
    TestClient seatA, seatB;
    ASSERT_TRUE(SeatBoth(seatA, seatB, server->Port(), hash, a.Id, b.Id, a.MatchId, {a.Ticket, b.Ticket}));
    ASSERT_TRUE(ServiceUntil({&seatA}, [&] { return seatA.Count(Rsp::StartGameSession) == 1; }));
    EXPECT_EQ(R::Record<QuendraNetwork::StartSettingsData>(*seatA.Last(Rsp::StartGameSession), 0)->PlayerClientType,
              QuendraNetwork::ClientType::Player1);
    EXPECT_EQ(intruder.Count(Rsp::StartGameSession), 0);

    // Back after a cut only with the own ticket: another's or none is refused like an unknown rejoin.
    const int session = R::Record<QuendraNetwork::StartSettingsData>(*seatA.Last(Rsp::StartGameSession), 0)->SessionId;
    const auto rejoin = [&](TestClient& client, const std::string& ticket) {
        RealtimeParameters p{
            {0, R::ToValue(QuendraNetwork::ReconnectToSessionData(QuendraNetwork::HitBallInfoData{}, a.Id))},
            {1, std::int32_t{session}}};
        if (!ticket.empty()) p.emplace(2, ticket);
        client.Send(Op::ReconnectToSession, std::move(p));
    };
    seatA.Peer.Disconnect();
    ASSERT_TRUE(ServiceUntil({&seatB}, [&] { return seatB.Count(Rsp::OpponentConnectionProblem) == 1; }));
    rejoin(intruder, b.Ticket);
    rejoin(intruder, "");
    ASSERT_TRUE(ServiceUntil({&intruder}, [&] { return intruder.Count(Rsp::CantReconnect) == 2; }));
    TestClient back;
    ASSERT_TRUE(ConnectAndAuthenticate(back, server->Port(), hash));
    rejoin(back, a.Ticket);
    EXPECT_TRUE(ServiceUntil({&back, &seatB}, [&] {
        return back.Count(Rsp::OpponentReconnected) == 1 && seatB.Count(Rsp::OpponentReconnected) == 1;
    }));
}

TEST_F(ServiceMatchTest, EachShotSpendsTheShootersChargesAndTellsItWhatRanOutOrRechargedItself) {
    constexpr const char* Chalk = "5a1c0004-0000-4000-8000-000000000001"; // 30 charges, 800 chips
    const auto [first, second] = Matched();
    // Named copies: lambdas below take them.
    const Player a = first, b = second;
    const auto buyChalk = [&] {
        return Post("items/buyitem/", {{"ItemId", Chalk}, {"PriceType", 0}, {"TransactionOrigin", 3}}, a.Token);
    };
    ASSERT_EQ(buyChalk()["Status"], 1);
    // One charge left: the next shot empties it.
    const auto leaveOne = [&] {
        const json spent = Post("user/setchargeamount/",
                                {{"P1SpentItemCharges", {{Chalk, 29}}}, {"P1Id", a.Id}, {"P2Id", "AI"}}, a.Token);
        ASSERT_EQ(spent["Status"], 1) << spent.dump();
        ASSERT_EQ(OwnedItem(a, Chalk)["Amount"], 1);
    };
    leaveOne();
    TestClient seatA, seatB;
    ASSERT_TRUE(SeatBoth(seatA, seatB, server->Port(), hash, a.Id, b.Id, a.MatchId, {a.Ticket, b.Ticket}));
    const auto shoot = [&](TestClient& shooter) {
        shooter.Send(Op::GetHitBallServer, {{0, R::ToValue(QuendraNetwork::HitBallData({1, 0, 0}, {}, 1.0f))}});
    };

    // The other player's shot spends nothing of A's; A's own empties the chalk, and A alone is told.
    shoot(seatB);
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] { return seatA.Count(Rsp::GetHitBallClient) == 1; }));
    shoot(seatA);
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] { return seatA.Count(Rsp::GetOutOfChargeItems) == 1; }));
    const auto empty = R::Record<QuendraNetwork::ItemIdData>(*seatA.Last(Rsp::GetOutOfChargeItems), 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ItemIds, std::vector<Guid>{Guid::Parse(Chalk).value()});
    EXPECT_EQ(OwnedItem(a, Chalk)["Amount"], 0);
    EXPECT_EQ(seatB.Count(Rsp::GetOutOfChargeItems), 0);
    // An empty item is not named again at the next shot.
    shoot(seatA);
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] { return seatB.Count(Rsp::GetHitBallClient) == 2; }));
    Drain();
    ServiceAWhile({&seatA});
    EXPECT_EQ(seatA.Count(Rsp::GetOutOfChargeItems), 1);

    // Recharged and set to recharge itself in chips: the shot that empties it recharges it from the wallet, A
    // is told how, and both seats get the new amounts.
    ASSERT_EQ(buyChalk()["Status"], 1);
    ASSERT_EQ(Post("Items/SetAutoRecharge", {{"UpdateAutoRechargeList", {{{"ItemId", Chalk}, {"IsAutoRecharge", 0}}}}},
                   a.Token)["Status"],
              1);
    leaveOne();
    const std::int64_t chips = Post("user/getuserdata/", "getuserdata", a.Token)["Data"]["Chips"];
    shoot(seatA);
    ASSERT_TRUE(ServiceUntil({&seatA, &seatB}, [&] {
        return seatA.Count(Rsp::GetAutoRechargedItems) == 1 && seatB.Count(Rsp::GetSessionItems) == 1;
    }));
    const auto recharged =
        R::RecordArray<QuendraService::RechargedItemInformation>(*seatA.Last(Rsp::GetAutoRechargedItems), 0);
    ASSERT_TRUE(recharged);
    ASSERT_EQ(recharged->size(), 1u);
    EXPECT_EQ((*recharged)[0].Id(), Guid::Parse(Chalk).value());
    EXPECT_EQ((*recharged)[0].RechargeType(), QuendraService::PriceType::Chip);
    EXPECT_EQ(OwnedItem(a, Chalk)["Amount"], 30);
    EXPECT_EQ(Post("user/getuserdata/", "getuserdata", a.Token)["Data"]["Chips"], chips - 800);
    EXPECT_EQ(seatA.Count(Rsp::GetOutOfChargeItems), 1);

    // Only the game server's key spends a player's charges, and only in a match the service made for them.
    const json shot = {{"MatchId", a.MatchId.ToString()}, {"PlayerId", a.Id}};
    EXPECT_EQ(Post("gameserver/shotcharges", shot, a.Token)["Status"], 5);
    EXPECT_EQ(Post("gameserver/shotcharges", shot, hash)["Status"], 5);
    EXPECT_EQ(Post("gameserver/shotcharges", {{"MatchId", Guid::NewGuid().ToString()}, {"PlayerId", a.Id}},
                   service->GameServerKey())["Status"],
              11);
    EXPECT_EQ(Post("gameserver/shotcharges", {{"MatchId", a.MatchId.ToString()}, {"PlayerId", Guest("c").Id}},
                   service->GameServerKey())["Status"],
              11);
    EXPECT_EQ(OwnedItem(a, Chalk)["Amount"], 30);
}

} // namespace
} // namespace Quendra
