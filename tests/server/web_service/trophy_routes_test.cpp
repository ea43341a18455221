// Trophies for season ranks, the pass, tiers won and repeating ranks: counted, told once (pushed to a player
// in the game, else with the next profile) and listed; and a season prize the player owns for good, against
// the local service over HTTP on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/pushhub/hub_connection.h"
#include "tests/server/web_service/hub_bearer.h"
#include "platform/services/simulated_store.h"
#include "tests/server/service_process/service_process.h"
#include "tests/support/wait.h"

namespace Quendra {
namespace {

using nlohmann::json;

// Each test plays one fresh guest account. The login reply is kept whole for the tier table in it,
// and the user id is needed for the bodies of match results.
struct TrophyRoutesTest : ::testing::Test {
    std::unique_ptr<ServiceProcess> service;
    std::string token;
    std::string userId;
    json login;
    // Counts over the whole test, not per call, so that each receipt gets a transaction id of its
    // own: BuyGold(4) uses gold-1 to gold-4 and a later call would go on with gold-5.
    int receipts = 0;

    void SetUp() override {
        // The test's name and the process id are both in the path, so tests that log in with the
        // same DeviceId still get separate accounts.
        const auto dir =
            std::filesystem::temp_directory_path() /
            ("quendra-trophies-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, since old trophies would
        // spoil the counts.
        std::filesystem::remove_all(dir);
        ::setenv("QUENDRA_STORE_KEY", "test-store-key", 1);
        auto started = ServiceProcess::Start(dir);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        login = Post("user/v2login/", {{"LoginProvider", 6},
                                       {"Platform", 2},
                                       {"ClientVersion", "1.34"},
                                       {"GuestLoginData", {{"DeviceId", "trophies"}}}});
        // Checked before the token and the user id are read, as a refused login would leave
        // nothing to go on with.
        ASSERT_EQ(login["Status"], 1);
        token = login["Data"]["LoginData"]["Token"];
        userId = login["Data"]["UserData"]["UserId"];
    }
    json Post(const std::string& route, const json& body) {
        const auto reply = service->Post(route, body.dump(), token);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }
    json Profile() { return Post("user/getuserdata/", "getuserdata")["Data"]; }
    // 1200 gold from the simulated store each time.
    void BuyGold(int times) {
        const std::string package = "9a7e0001-0000-4000-8000-000000000003";
        for (int i = 0; i < times; ++i) {
            const std::string transaction = "gold-" + std::to_string(++receipts);
            const json receipt = {{"ProductId", package},
                                  {"TransactionId", transaction},
                                  {"Signature", SimulatedStore::Sign("test-store-key", package, transaction)}};
            ASSERT_EQ(Post("payment/simulatedstore", receipt)["Status"], 1);
        }
    }
    // The assertion ends only this helper when it fails; the test goes on with its next line. The
    // same holds for the other helpers that return nothing.
    void BuyPass() {
        ASSERT_EQ(Post("items/BuyOffer/", {{"OfferId", "korvel-pass"}, {"TransactionOrigin", 11}})["Status"], 1);
    }
    void BuyRanks(int amount) { ASSERT_EQ(Post("items/buyranks/", {{"Amount", amount}})["Status"], 1); }
    // The body comes as text and is parsed first because Post dumps what it is given; the bare
    // text would be sent as one quoted string.
    void RankedResult(bool won) {
        ASSERT_EQ(Post("user/result", json::parse(ServiceProcess::RankedResultBody(userId, won)))["Status"], 1);
    }
    // The listed trophy of a name.
    json Trophy(const std::string& name) {
        // Listing the trophies does not use up their notices: the tier test reads this list many
        // times and still finds its trophy in the next profile. A name that is not listed gives
        // null.
        const json list = Post("user/gettrophydata", nullptr)["Data"];
        for (const auto& trophy : list)
            if (trophy["Name"] == name) return trophy;
        return nullptr;
    }
    // Keeps order and repeats, so a comparison with its result also checks the sequence and how
    // often a trophy came.
    static std::vector<std::string> Names(const json& trophies) {
        std::vector<std::string> names;
        for (const auto& trophy : trophies) names.push_back(trophy["Name"]);
        return names;
    }
};

TEST_F(TrophyRoutesTest, SeasonRanksAndThePassGiveTheirTrophiesOnceAndTheRepeatingOneCountsUp) {
    const json before = Post("user/gettrophydata", nullptr);
    ASSERT_EQ(before["Status"], 1);
    EXPECT_GE(before["Data"].size(), 18u) << "every trophy is listed, earned or not";
    for (const auto& trophy : before["Data"]) {
        EXPECT_EQ(trophy["EarnedCount"], 0) << trophy.dump();
        EXPECT_TRUE(trophy["LastGivenDate"].is_null()) << trophy.dump();
        EXPECT_EQ(trophy["Description"], "ID_" + trophy["Name"].get<std::string>());
    }

    // Away from the game (no hub connection): the trophies come with the next profile, once.
    BuyGold(4);
    BuyPass();
    // Five ranks from rank 1 lead to rank 6 and so pass rank 5.
    BuyRanks(5);
    EXPECT_EQ(Names(Profile()["EarnedTrophies"]),
              (std::vector<std::string>{"Season1KorvelPassTrophy", "Season1Rank5Trophy"}));
    EXPECT_TRUE(Profile()["EarnedTrophies"].empty()) << "told once";
    const json rank5 = Trophy("Season1Rank5Trophy");
    EXPECT_EQ(rank5["EarnedCount"], 1);
    EXPECT_FALSE(rank5["LastGivenDate"].is_null());

    // In the game: each trophy earned is pushed once, and not told again by the profile.
    HubConnection hub(service->Host() + "signalr/", {"quendraHub"});
    HubBearer bearer(token);
    hub.SetAuthenticator(&bearer);
    std::vector<json> pushed;
    // The third string is the trophy itself as JSON text, parsed here so that its name and count
    // can be compared.
    hub.On("quendraHub", "MessageUnity", [&](const std::vector<std::string>& a) {
        if (a.size() == 3 && a[1] == "OnTrophyGained") pushed.push_back(json::parse(a[2]));
    });
    hub.Open();
    const auto until = [&hub](const std::function<bool()>& done) {
        return StepUntil([&] { hub.Poll(); }, done, std::chrono::milliseconds(50));
    };
    // The ranks are bought only once the hub is connected, since a player without a connection is
    // told by the profile instead.
    ASSERT_TRUE(until([&] { return hub.State() == HubConnectionState::Connected; }));
    // Ranks 6 to 61: rank 5 is not given again; 25 and 50 are; past the table's last rank (40) the
    // repeating trophy comes every tenth rank (50 and 60).
    BuyRanks(55);
    // Waits for at least four, then polls once more after a pause, so that a fifth push sent by
    // mistake would be caught by the exact comparison below.
    ASSERT_TRUE(until([&] { return pushed.size() >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    hub.Poll();
    EXPECT_EQ(Names(pushed), (std::vector<std::string>{"Season1Rank25Trophy", "Season1Rank50Trophy",
                                                       "Season1Rank100PlusTrophy", "Season1Rank100PlusTrophy"}));
    // The pushes carry the running count: rank 50 made it 1 and rank 60 makes it 2.
    EXPECT_EQ(pushed[3]["EarnedCount"], 2);
    EXPECT_TRUE(Profile()["EarnedTrophies"].empty());
    EXPECT_EQ(Trophy("Season1Rank5Trophy")["EarnedCount"], 1);
    EXPECT_EQ(Trophy("Season1Rank100PlusTrophy")["EarnedCount"], 2);
    // The player stands at rank 61, so the trophy of rank 75 is listed but not earned.
    EXPECT_EQ(Trophy("Season1Rank75Trophy")["EarnedCount"], 0);
    hub.Close();
}

TEST_F(TrophyRoutesTest, EveryTierWonGivesTheTierTrophyAgain) {
    const json tiers = login["Data"]["LoginData"]["TournamentTierData"];
    // The number of wins a run needs is read from the first tier's own table, so the test holds
    // for another number of rounds.
    const std::size_t rounds = tiers[0]["Rounds"].size();
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
        // Wins every round but the last. With three rounds this loop plays two, and the win after
        // the check is the third.
        for (std::size_t round = 0; round + 1 < rounds; ++round) RankedResult(true);
        // In the first run the count is still 0 here, in the second still 1 from the run before.
        EXPECT_EQ(Trophy("RankedChampion")["EarnedCount"], run - 1) << "not before the last round is won";
        RankedResult(true);
        EXPECT_EQ(Trophy("RankedChampion")["EarnedCount"], run);
    }
    // A lost run wins nothing; the other tiers' trophies stay unearned.
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    RankedResult(false);
    EXPECT_EQ(Trophy("RankedChampion")["EarnedCount"], 2);
    EXPECT_EQ(Trophy("ZuhmelComplete")["EarnedCount"], 0);
    // No profile was asked for between the two winning runs, so both are told by one entry; one
    // entry for each win would list the name twice.
    EXPECT_EQ(Names(Profile()["EarnedTrophies"]), (std::vector<std::string>{"RankedChampion"}))
        << "told once, with its latest count";
}

TEST_F(TrophyRoutesTest, RisingIntoADivisionGivesItsTrophyOnce) {
    // 1000 and 16 a win: the thirteenth win rises into Silver (1200).
    for (int win = 0; win < 12; ++win) RankedResult(true);
    // Twelve wins make 1000 + 12 x 16 = 1192, just short of Silver; the next one makes 1208.
    EXPECT_EQ(Trophy("SilverDivision")["EarnedCount"], 0);
    RankedResult(true);
    EXPECT_EQ(Trophy("SilverDivision")["EarnedCount"], 1);
    // Falling back and rising again gives it no second time.
    RankedResult(false);
    RankedResult(false);
    RankedResult(true);
    RankedResult(true);
    EXPECT_EQ(Trophy("SilverDivision")["EarnedCount"], 1);
    EXPECT_EQ(Trophy("GoldDivision")["EarnedCount"], 0);
}

TEST_F(TrophyRoutesTest, ASeasonPrizeOwnedForGoodIsPaidAsItsShopPrice) {
    // The rank-12 prize is the 4000-chip cue the player buys first.
    ASSERT_EQ(Post("items/buyitem/", {{"ItemId", "5a1c0001-0000-4000-8000-000000000002"}, {"PriceType", 0}})["Status"],
              1);
    BuyGold(2);
    BuyPass();
    // The chips due are summed from the service's own table up to rank 12, over both tracks
    // because the pass is owned.
    const json rewards = Post("user/GetGameData/", "")["Data"]["SeasonRewards"];
    std::int64_t rewardChips = 0;
    for (const char* track : {"FreePassRewards", "KorvelPassRewards"})
        for (const auto& reward : rewards[track])
            if (reward["RequiredRank"].get<int>() <= 12) rewardChips += reward["RewardedItem"].value("ChipAmount", 0);
    // Read after the cue was bought, so its price is already gone from this number and only what
    // the ranks bring is measured.
    const std::int64_t chips = Profile()["Chips"];
    // Eleven ranks from rank 1 end exactly on rank 12, the rank of the prize.
    BuyRanks(11);
    // The 4000 chips come in place of a second cue, on top of the chip rewards on the way.
    EXPECT_EQ(Profile()["Chips"].get<std::int64_t>(), chips + rewardChips + 4000);
    // Amounts are added up over all entries of that name, so a second entry would be noticed as
    // well as a higher amount in the first.
    int owned = 0;
    const json items = Post("Items/GetUseritemData/", "getuserdata")["Data"];
    for (const auto& item : items) owned += item["ItemData"]["Name"] == "AshStriker" ? item["Amount"].get<int>() : 0;
    EXPECT_EQ(owned, 1);
}

} // namespace
} // namespace Quendra
