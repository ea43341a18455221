// A player's items change during a live match (charges spent, an item recharged): the game server asks the
// local web service for both seats' items and hands them to both players, whose match players take the new
// stats. The service, the game server and both seats' links are real, on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "match/v2_korvel_player.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/session_item_data.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "server/game/result_reporter.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/server/service_process/service_process.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
using R = V2RealtimeRecords;
using nlohmann::json;

constexpr const char* kChalk = "5a1c0004-0000-4000-8000-000000000001"; // 30 charges, spin 20

struct LiveItemsTest : ::testing::Test {
    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<ResultReporter> reporter;
    std::unique_ptr<GameServer> server;
    TestClient seatA, seatB;
    struct Player {
        std::string Token, Id;
    };
    Player a, b;

    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() / ("quendra-live-items-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        auto started = ServiceProcess::Start(dir);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        a = Guest("items-a");
        b = Guest("items-b");
        const std::string key = GameClientTokenHash();
        V2RealtimeRecords::InitSerializers();
        reporter = std::make_unique<ResultReporter>("127.0.0.1", service->WebPort(), service->GameServerKey());
        GameServer::Options options;
        options.ExpectedToken = key;
        options.OnItemsWanted = [this](const std::string& p1, const std::string& p2,
                                       GameServer::Options::ItemsFetched fetched) {
            reporter->FetchSessionItems(p1, p2, std::move(fetched));
        };
        auto made = GameServer::Start(options);
        ASSERT_TRUE(made) << made.Error();
        server = std::move(made).Value();
        ASSERT_TRUE(SeatBoth(seatA, seatB, server->Port(), key, a.Id, b.Id, Guid::NewGuid()));
    }
    void TearDown() override {
        server.reset();
        reporter.reset();
    }
    json Post(const std::string& route, const json& body, const std::string& bearer) {
        const auto reply = service->Post(route, body.dump(), bearer);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }
    Player Guest(const std::string& device) {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", device}}}};
        const json reply = Post("user/v2login/", body, "");
        return {reply["Data"]["LoginData"]["Token"], reply["Data"]["UserData"]["UserId"]};
    }
    // Seat A tells the game server its items changed; the n-th update reaches both seats.
    QuendraNetwork::SessionItemData UpdateSeenByB(int n) {
        seatA.Send(Op::GetUpdateUserItems,
                   {{0, R::ToValue(QuendraNetwork::ItemIdData({Guid::Parse(kChalk).value()}))}});
        EXPECT_TRUE(ServiceUntil({&seatA, &seatB}, [&] {
            return seatA.Count(Rsp::GetSessionItems) == n && seatB.Count(Rsp::GetSessionItems) == n;
        }));
        const RealtimeParameters* update = seatB.Last(Rsp::GetSessionItems);
        if (!update) return {};
        EXPECT_EQ(R::Value<bool>(*update, 2), true) << "a charge update leaves the cue models alone";
        const auto seat2 = R::Record<QuendraNetwork::SessionItemData>(*update, 1);
        EXPECT_TRUE(seat2 && !seat2->PlayerItems.empty()) << "seat B's own items come along";
        return R::Record<QuendraNetwork::SessionItemData>(*update, 0).value_or(QuendraNetwork::SessionItemData{});
    }
};

TEST_F(LiveItemsTest, ARechargeOnOneSideReachesTheOtherSidesItemStats) {
    ASSERT_EQ(
        Post("items/buyitem/", {{"ItemId", kChalk}, {"PriceType", 0}, {"TransactionOrigin", 3}}, a.Token)["Status"], 1);
    // The other side's view of player A, as its match keeps it.
    V2KorvelPlayer seenByB(std::make_shared<QuendraService::UserData>(), QuendraNetwork::ClientType::Player1, false,
                           V2KorvelPlayer::PlayerControllerType::Player);
    seenByB.UpdateUserItem(UpdateSeenByB(1));
    const int spinWithChalk = seenByB.PlayerItemStatData.Spin;

    // Every charge spent (no automatic recharge): the chalk no longer counts on the other side.
    const json spent =
        Post("user/setchargeamount/",
             {{"P1SpentItemCharges", {{kChalk, 30}}}, {"P2SpentItemCharges", nullptr}, {"P1Id", a.Id}, {"P2Id", b.Id}},
             a.Token);
    ASSERT_EQ(spent["Status"], 1) << spent.dump();
    seenByB.UpdateUserItem(UpdateSeenByB(2));
    EXPECT_EQ(seenByB.PlayerItemStatData.Spin, spinWithChalk - V2ItemStatData::GetStatCount(20));

    // Recharged with chips: full charges, the spin back, the wallet as the service has it.
    ASSERT_EQ(
        Post("items/buyitem/", {{"ItemId", kChalk}, {"PriceType", 0}, {"TransactionOrigin", 3}}, a.Token)["Status"], 1);
    const QuendraNetwork::SessionItemData recharged = UpdateSeenByB(3);
    seenByB.UpdateUserItem(recharged);
    EXPECT_EQ(seenByB.PlayerItemStatData.Spin, spinWithChalk);
    const auto chalk = std::find_if(recharged.PlayerItems.begin(), recharged.PlayerItems.end(),
                                    [](const auto& item) { return item.ItemId.ToString() == kChalk; });
    ASSERT_NE(chalk, recharged.PlayerItems.end());
    EXPECT_EQ(chalk->Amount, 30);
    EXPECT_TRUE(chalk->Equipped);
    EXPECT_EQ(recharged.Chips, Post("user/getuserdata/", "getuserdata", a.Token)["Data"]["Chips"].get<std::int64_t>());

    // A request without its item list is refused and sends nothing.
    seatA.Send(Op::GetUpdateUserItems);
    ServiceAWhile({&seatA, &seatB});
    EXPECT_EQ(seatB.Count(Rsp::GetSessionItems), 3);
    EXPECT_GE(server->DroppedFrames(), 1);
}

// The service hands the seats' items only to the game server's key, and only for accounts it has.
TEST_F(LiveItemsTest, TheItemRouteWantsTheGameServersKeyAndKnownPlayers) {
    const std::string key = service->GameServerKey();
    EXPECT_EQ(Post("gameserver/sessionitems", json{a.Id, b.Id}, a.Token)["Status"], 5);
    EXPECT_EQ(Post("gameserver/sessionitems", json{a.Id, b.Id}, GameClientTokenHash())["Status"], 5);
    EXPECT_EQ(Post("gameserver/sessionitems", json{a.Id, "nobody"}, key)["Status"], 11);
    EXPECT_EQ(Post("gameserver/sessionitems", json{{"not", "a list"}}, key)["Status"], 0);
    const json both = Post("gameserver/sessionitems", json{a.Id, b.Id}, key);
    ASSERT_EQ(both["Status"], 1);
    ASSERT_EQ(both["Data"].size(), 2u);
    EXPECT_EQ(both["Data"][1]["UserId"], b.Id);
}

} // namespace
} // namespace Quendra
