#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <vector>
#include "platform/json/guid.h"
#include "platform/services/simulated_store.h"
#include "server/service/sqlite_statement.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"

namespace Quendra {
namespace {

using json = nlohmann::json;

constexpr const char* Chest = "5a1c0009-0000-4000-8000-000000000001";   // 2000 chips
constexpr const char* Package = "9a7e0001-0000-4000-8000-000000000001"; // 100 gold
constexpr const char* StoreKey = "test-store-key";

json EnvelopeOf(const ServiceProcess::Reply& reply) {
    return reply.Status == 200 ? json::parse(reply.Body, nullptr, false) : json();
}

struct Player {
    std::string Token;
    std::string UserId;
};

// One request of a burst, kept to be sent again as the game would after a crash.
struct Sent {
    enum class Kind { Purchase, ChestOpening, Receipt, Result };
    Kind What = Kind::Purchase;
    Player Who;
    std::string Route;
    std::string Body;
    // The request id header (purchases and openings) or the request's own key (a receipt's transaction,
    // a result's request id).
    std::string Key;
    // The body of the reply when one came with status 200.
    std::string Reply;
};

// Reads the service's database beside the running service (a second connection to its write-ahead log).
class DatabaseReader {
public:
    explicit DatabaseReader(const std::filesystem::path& folder) : mDb(OpenDatabase(folder / "service.db", "test")) {}
    ~DatabaseReader() { sqlite3_close(mDb); }
    DatabaseReader(const DatabaseReader&) = delete;
    DatabaseReader& operator=(const DatabaseReader&) = delete;

    std::int64_t Number(const char* sql, const std::vector<std::string>& values = {}) {
        Statement s(mDb, sql);
        for (std::size_t i = 0; i < values.size(); ++i) s.Bind(static_cast<int>(i + 1), values[i]);
        return s.Step() ? s.Int(0) : -1;
    }

private:
    sqlite3* mDb;
};

struct ServiceDurabilityTest : ::testing::Test {
    TestFolder folder{"durability"};
    // The data folder of the service under test.
    std::filesystem::path data = folder.Path();
    std::unique_ptr<ServiceProcess> service;

    void SetUp() override {
        ::setenv("QUENDRA_STORE_KEY", StoreKey, 1);
        auto started = ServiceProcess::Start(folder);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }

    Player Login(const std::string& deviceId) {
        const json body = {{"LoginProvider", 6},
                           {"Platform", 2},
                           {"ClientVersion", "1.34"},
                           {"GuestLoginData", {{"DeviceId", deviceId}}}};
        const auto envelope = EnvelopeOf(service->Post("user/v2login/", body.dump()));
        return {envelope["Data"]["LoginData"]["Token"], envelope["Data"]["UserData"]["UserId"]};
    }

    static Sent Make(Sent::Kind kind, const Player& who, const std::string& unique) {
        Sent sent{kind, who, {}, {}, unique, {}};
        switch (kind) {
        case Sent::Kind::Purchase:
            sent.Route = "items/buyitem/";
            sent.Body = json{{"ItemId", Chest}, {"PriceType", 0}, {"TransactionOrigin", 3}}.dump();
            break;
        case Sent::Kind::ChestOpening:
            sent.Route = "items/GetChestReward/";
            sent.Body = json(Chest).dump();
            break;
        case Sent::Kind::Receipt:
            sent.Route = "payment/simulatedstore";
            sent.Body = json{{"ProductId", Package},
                             {"TransactionId", unique},
                             {"Signature", SimulatedStore::Sign(StoreKey, Package, unique)}}
                            .dump();
            break;
        case Sent::Kind::Result:
            sent.Body = ServiceProcess::RankedResultBody(who.UserId, unique.back() % 2 == 0);
            sent.Route = "user/result";
            sent.Key = json::parse(sent.Body)["RequestId"];
            break;
        }
        return sent;
    }

    // Purchases and openings carry the game's request id; receipts and results are keyed by their own ids.
    ServiceProcess::Reply Send(const Sent& sent) const {
        const bool header = sent.What == Sent::Kind::Purchase || sent.What == Sent::Kind::ChestOpening;
        return service->Post(sent.Route, sent.Body, sent.Who.Token, header ? sent.Key : std::string());
    }

    // What must hold of every account whatever was cut short: each wallet is its ledger's sum; every receipt
    // and every won result is credited once; a result is in the statistics as well; the chests owned are
    // those bought less those opened, and each was paid for and each opening paid out.
    void ExpectWalletsMatchTheLedger() {
        DatabaseReader db(data);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM accounts a WHERE chips != (SELECT TOTAL(chips) FROM ledger l WHERE "
                            "l.user_id = a.user_id) OR gold != (SELECT TOTAL(gold) FROM ledger l WHERE l.user_id = "
                            "a.user_id)"),
                  0);
    }
    void ExpectConsistent(const std::vector<Player>& players) {
        ExpectWalletsMatchTheLedger();
        DatabaseReader db(data);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM receipts r WHERE (SELECT COUNT(*) FROM ledger WHERE reason = "
                            "'receipt ' || r.transaction_id) != 1"),
                  0);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM ledger WHERE reason LIKE 'receipt %' AND substr(reason, 9) NOT IN "
                            "(SELECT transaction_id FROM receipts)"),
                  0);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM results r WHERE r.won = 1 AND (SELECT COUNT(*) FROM ledger WHERE "
                            "reason = 'result ' || r.request_id) != 1"),
                  0);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM results r WHERE NOT EXISTS (SELECT 1 FROM standings_results s "
                            "WHERE s.request_id = r.request_id)"),
                  0);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM standings_results s WHERE NOT EXISTS (SELECT 1 FROM results r "
                            "WHERE r.request_id = s.request_id)"),
                  0);
        EXPECT_EQ(db.Number("SELECT COUNT(*) FROM accounts a WHERE matches_won != (SELECT COUNT(*) FROM results r "
                            "WHERE r.user_id = a.user_id AND r.won = 1)"),
                  0);
        for (const Player& p : players) {
            const auto count = [&](const char* sql) { return db.Number(sql, {p.UserId}); };
            const auto bought = count(
                "SELECT COUNT(*) FROM request_outcomes WHERE user_id = ?1 AND route = 'items/buyitem' AND status = 1");
            const auto opened = count(
                "SELECT COUNT(*) FROM request_outcomes WHERE user_id = ?1 AND route = 'items/getchestreward' AND "
                "status = 1");
            const auto owned =
                count("SELECT COALESCE(SUM(amount), 0) FROM items WHERE user_id = ?1 AND item_id LIKE '5a1c0009%'");
            EXPECT_EQ(owned, bought - opened) << p.UserId;
            EXPECT_EQ(
                count("SELECT COUNT(*) FROM ledger WHERE user_id = ?1 AND reason LIKE 'purchase %' AND chips = -2000"),
                bought);
            EXPECT_EQ(count("SELECT COUNT(*) FROM ledger WHERE user_id = ?1 AND reason LIKE 'chest %' AND chips > 0"),
                      opened);
        }
    }

    // The acknowledged change is there (and a resend finds it so).
    void ExpectPresent(const Sent& sent) {
        DatabaseReader db(data);
        const std::vector<std::string> key{sent.Key, sent.Who.UserId};
        switch (sent.What) {
        case Sent::Kind::Purchase:
        case Sent::Kind::ChestOpening:
            EXPECT_EQ(db.Number("SELECT COUNT(*) FROM request_outcomes WHERE request_id = ?1 AND user_id = ?2", key), 1)
                << sent.Route;
            break;
        case Sent::Kind::Receipt:
            EXPECT_EQ(db.Number("SELECT COUNT(*) FROM receipts WHERE transaction_id = ?1 AND user_id = ?2", key), 1);
            break;
        case Sent::Kind::Result:
            EXPECT_EQ(db.Number("SELECT COUNT(*) FROM results WHERE request_id = ?1 AND user_id = ?2", key), 1);
            break;
        }
    }
};

// Killed at random points of a burst of purchases, chest openings, store receipts and results from several
// players at once, the service loses no acknowledged change and applies none twice; every request of the
// burst sent again after the restart is answered as before (when it was answered) and applied once.
TEST_F(ServiceDurabilityTest, AKillInTheMiddleOfABurstLosesNothingAcknowledgedAndDoublesNothing) {
    std::vector<Player> players;
    for (const char* device : {"burst-a", "burst-b", "burst-c"}) players.push_back(Login(device));
    std::mt19937 random(20261229);
    constexpr int Rounds = 20;
    constexpr int ThreadsPerPlayer = 4;
    for (int round = 0; round < Rounds; ++round) {
        std::mutex mutex;
        std::condition_variable acknowledgedMore;
        std::vector<Sent> burst;
        int acknowledged = 0;
        const int killAfter = std::uniform_int_distribution<int>(1, 24)(random);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < players.size() * ThreadsPerPlayer; ++t) {
            const Player player = players[t % players.size()];
            const unsigned seed = random();
            threads.emplace_back([&, player, seed, t] {
                std::mt19937 mine(seed);
                for (int n = 0;; ++n) {
                    const auto kind = static_cast<Sent::Kind>(std::uniform_int_distribution<int>(0, 3)(mine));
                    Sent sent =
                        Make(kind, player,
                             "burst-" + std::to_string(round) + "-" + std::to_string(t) + "-" + std::to_string(n));
                    const auto reply = Send(sent);
                    const bool answered = reply.Status == 200;
                    if (answered) sent.Reply = reply.Body;
                    {
                        const std::lock_guard lock(mutex);
                        burst.push_back(sent);
                        if (answered) ++acknowledged;
                    }
                    acknowledgedMore.notify_all();
                    // No reply: the service is gone.
                    if (!answered) return;
                }
            });
        }
        {
            std::unique_lock lock(mutex);
            acknowledgedMore.wait(lock, [&] { return acknowledged >= killAfter; });
        }
        service->Kill();
        for (auto& thread : threads) thread.join();
        ASSERT_TRUE(service->Restart()) << "round " << round;

        for (const Sent& sent : burst) {
            if (!sent.Reply.empty()) ExpectPresent(sent);
        }
        ExpectConsistent(players);
        // The game sends again what it got no reply to, and a lost reply looks the same to it.
        for (const Sent& sent : burst) {
            const auto again = Send(sent);
            ASSERT_EQ(again.Status, 200) << sent.Route;
            if (!sent.Reply.empty()) {
                EXPECT_EQ(again.Body, sent.Reply) << sent.Route << " sent again";
            }
        }
        ExpectConsistent(players);
        if (HasFailure()) FAIL() << "round " << round;
    }
}

// Parallel purchases of one account against a wallet that pays for two of them: exactly two go through.
TEST_F(ServiceDurabilityTest, ParallelPurchasesNeverSpendTheSameChipsTwice) {
    const Player player = Login("parallel-buyer");
    constexpr int Attempts = 12;
    std::mutex mutex;
    std::condition_variable go;
    bool started = false;
    std::vector<int> statuses(Attempts, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < Attempts; ++i)
        threads.emplace_back([&, i] {
            {
                std::unique_lock lock(mutex);
                go.wait(lock, [&] { return started; });
            }
            statuses[i] =
                EnvelopeOf(Send(Make(Sent::Kind::Purchase, player, Guid::NewGuid().ToString()))).value("Status", -1);
        });
    {
        const std::lock_guard lock(mutex);
        started = true;
    }
    go.notify_all();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 1), 2);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 1) + std::count(statuses.begin(), statuses.end(), 300),
              Attempts);
    const auto profile = EnvelopeOf(service->Post("user/getuserdata/", "\"getuserdata\"", player.Token));
    EXPECT_EQ(profile["Data"]["Chips"], 1000);
    ExpectConsistent({player});
}

// A data folder written by the version that kept one file per store: every account, its wallet, items,
// results, friends and mail are there after the update, and the old session still signs in.
TEST_F(ServiceDurabilityTest, AnOlderDataFolderIsMovedIntoTheDatabaseOnTheFirstStart) {
    service.reset();
    const TestFolder old("durability-old");
    std::filesystem::create_directories(old.Path());
    const std::filesystem::path fixture =
        std::filesystem::path(QUENDRA_SOURCE_DIR) / "tests/server/service_process/old_layout";
    for (const auto& entry : std::filesystem::directory_iterator(fixture)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sqlite3* db = nullptr;
        const auto file = old.Path() / (entry.path().stem().string() + ".db");
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        ExecSql(db, text.str().c_str(), "fixture");
        sqlite3_close(db);
    }
    data = old.Path();
    auto started = ServiceProcess::Start(old.Path());
    ASSERT_TRUE(started) << started.Error();
    service = std::move(started.Value());
    // The fixture's two players: A bought a cue, won two ranked results and lost one, and asked B to be friends.
    const std::string tokenA = "c8105838928a93fe24fbcbc10602967a549f9b546146d85c9da0948eb8f316e0";
    const std::string userA = "c9a5dd07-b9a2-4794-9f25-135ada8937c9";
    const std::string tokenB = "ca993f744b05f3760441a547719daa035fc20c34e4bfef9926fc44e7a067640b";
    const auto profileA = EnvelopeOf(service->Post("user/getuserdata/", "\"getuserdata\"", tokenA));
    ASSERT_EQ(profileA["Data"]["UserId"], userA) << profileA.dump();
    EXPECT_EQ(profileA["Data"]["Chips"], 1400);
    EXPECT_EQ(profileA["Data"]["XP"], 110);
    const auto items = EnvelopeOf(service->Post("Items/GetUseritemData/", "\"getuserdata\"", tokenA));
    EXPECT_NE(items.dump().find("5a1c0001-0000-4000-8000-000000000002"), std::string::npos) << "the cue bought";
    const auto statistics =
        EnvelopeOf(service->Post("user/GetPlayerStatistics", json{{"UserId", userA}}.dump(), tokenA));
    EXPECT_NE(statistics.dump().find(R"({"Key":"ID_StatsMatchesWon","Value":"2"})"), std::string::npos)
        << statistics.dump();
    const auto relations = EnvelopeOf(service->Post("korvelrelation/getrelations/", "\"\"", tokenB));
    EXPECT_NE(relations.dump().find(userA), std::string::npos) << "the friend request: " << relations.dump();
    EXPECT_EQ(EnvelopeOf(service->Post("user/getuserdata/", "\"getuserdata\"", tokenB))["Data"]["Chips"], 9000);
    // A restart moves nothing in again.
    ASSERT_TRUE(service->Restart());
    EXPECT_EQ(EnvelopeOf(service->Post("user/getuserdata/", "\"getuserdata\"", tokenA))["Data"]["Chips"], 1400);
    DatabaseReader db(data);
    EXPECT_EQ(db.Number("SELECT COUNT(*) FROM accounts"), 3);
    EXPECT_EQ(db.Number("SELECT COUNT(*) FROM standings_results WHERE user_id = ?1", {userA}), 3);
    EXPECT_EQ(db.Number("SELECT COUNT(*) FROM results WHERE user_id = ?1", {userA}), 3);
    ExpectWalletsMatchTheLedger();
    // The provider identity still finds its account (a login last: it may end the older session).
    EXPECT_EQ(Login("old-layout-a").UserId, userA);
}

} // namespace
} // namespace Quendra
