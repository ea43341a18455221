// The season pass and ticket offers, the rank purchase with the rewards of the ranks reached, the rookie
// pack and the retirement of expired items, against the local service over HTTP on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/services/simulated_store.h"
#include "server/service/sqlite_statement.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"

namespace Quendra {
namespace {

using nlohmann::json;

// The folder is declared before the service and so outlives it. Every request goes through Post
// with the fixture's token, which is empty until the login in SetUp has answered.
struct SeasonOfferRoutesTest : ::testing::Test {
    TestFolder dir{"season-offers"};
    std::unique_ptr<ServiceProcess> service;
    std::string token;

    void SetUp() override {
        ::setenv("QUENDRA_STORE_KEY", "test-store-key", 1);
        // The store key is in the environment before the service starts; BuyGold signs its
        // receipts with the same text.
        Start();
        json body = {{"LoginProvider", 6},
                     {"Platform", 2},
                     {"ClientVersion", "1.34"},
                     {"GuestLoginData", {{"DeviceId", "season-offers"}}}};
        token = Post("user/v2login/", body)["Data"]["LoginData"]["Token"];
    }
    // Also serves as a restart: the folder and the token are kept, so a test that calls it again
    // goes on with the same account and without a new login.
    void Start() {
        // The running service is let go first, so that two never work on the same folder.
        service.reset();
        auto started = ServiceProcess::Start(dir);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }
    // The body is dumped as JSON, so a plain string travels with its quotes. A refusal by the
    // game's rules still has HTTP status 200 and shows in the reply's own Status, which is left to
    // the caller to check.
    json Post(const std::string& route, const json& body) {
        const auto reply = service->Post(route, body.dump(), token);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }
    json Profile() { return Post("user/getuserdata/", "getuserdata")["Data"]; }
    json BuyOffer(const std::string& id) {
        return Post("items/BuyOffer/", {{"OfferId", id}, {"TransactionOrigin", 11}});
    }
    // 1200 gold from the simulated store.
    void BuyGold(const std::string& transaction) {
        const std::string package = "9a7e0001-0000-4000-8000-000000000003";
        const json receipt = {{"ProductId", package},
                              {"TransactionId", transaction},
                              {"Signature", SimulatedStore::Sign("test-store-key", package, transaction)}};
        ASSERT_EQ(Post("payment/simulatedstore", receipt)["Status"], 1);
    }
    // Asks the service afresh each time and gives a copy of the first item with this name, or null
    // when the account has none, so is_null() means not owned.
    json Owned(const std::string& name) {
        const json owned = Post("Items/GetUseritemData/", "getuserdata")["Data"];
        for (const auto& item : owned)
            if (item["ItemData"]["Name"] == name) return item;
        return nullptr;
    }
};

TEST_F(SeasonOfferRoutesTest, ThePassIsSoldOnceOnlyToAWalletThatPaysAndRanksPayTheRewardsTheyReach) {
    // 20 gold cannot pay the 400 of the pass: refused, nothing changes.
    EXPECT_EQ(BuyOffer("korvel-pass")["Status"], 300);
    EXPECT_FALSE(Profile()["UserSeasonProgressData"]["IsKorvelPassPlayer"]);
    // Ranks are for pass owners only.
    EXPECT_EQ(Post("items/buyranks/", {{"Amount", 1}})["Status"], 5);

    BuyGold("gold-1");
    const auto bought = BuyOffer("korvel-pass");
    ASSERT_EQ(bought["Status"], 1) << bought.dump();
    // The wallet held 20 gold and the store added 1200, so 820 is left after the pass.
    EXPECT_EQ(bought["Data"]["FinalGolds"], 1220 - 400);
    EXPECT_EQ(bought["Data"]["FinalStars"], 0);
    EXPECT_TRUE(Profile()["UserSeasonProgressData"]["IsKorvelPassPlayer"]);
    EXPECT_EQ(BuyOffer("korvel-pass")["Status"], 5) << "one pass a season";
    // The bundle costs 900 and the wallet holds 820, yet the answer is 5 and not 300: owning the
    // pass is what refuses it, not the price.
    EXPECT_EQ(BuyOffer("korvel-pass-25")["Status"], 5);
    EXPECT_EQ(Profile()["Gold"], 820);

    // Ranks 1 to 3 for 2 x 50 gold: the free 200 chips of rank 2 and the paid 3 gold of rank 3 come with them.
    const std::int64_t chips = Profile()["Chips"];
    const auto ranks = Post("items/buyranks/", {{"Amount", 2}});
    ASSERT_EQ(ranks["Status"], 1);
    EXPECT_EQ(ranks["Data"]["FinalStars"], 20);
    // The price goes out and the rank 3 reward comes in with the same purchase: 820 - 100 + 3 =
    // 723.
    EXPECT_EQ(ranks["Data"]["FinalGolds"], 820 - 100 + 3);
    EXPECT_EQ(ranks["Data"]["FinalChips"], chips + 200);
    // A purchase the wallet cannot pay changes nothing.
    EXPECT_EQ(Post("items/buyranks/", {{"Amount", 100}})["Status"], 300);
    EXPECT_EQ(Profile()["UserSeasonProgressData"]["TotalStarsGained"], 20);
    // Kept across a restart.
    Start();
    const json after = Profile();
    EXPECT_TRUE(after["UserSeasonProgressData"]["IsKorvelPassPlayer"]);
    EXPECT_EQ(after["Gold"], 723);
}

TEST_F(SeasonOfferRoutesTest, TheBundleBringsItsRanksWithTheirRewardsAndTheTicketOfferItsTickets) {
    BuyGold("gold-1");
    const std::int64_t chips = Profile()["Chips"];
    // From rank 1 the 25 ranks lead to rank 26, which is the limit used in the sums below.
    const auto bundle = BuyOffer("korvel-pass-25");
    ASSERT_EQ(bundle["Status"], 1) << bundle.dump();
    EXPECT_EQ(bundle["Data"]["FinalStars"], 250) << "25 ranks of ten stars";
    // Ranks 2 to 26: both tracks of the season's table up to rank 26 are paid.
    const json rewards = Post("user/GetGameData/", "")["Data"]["SeasonRewards"];
    // The expected sums are taken from the table the service hands out, so they follow a change of
    // its amounts. A reward without a chip or gold amount, such as an item, counts as 0.
    std::int64_t rewardChips = 0, rewardGold = 0;
    for (const char* track : {"FreePassRewards", "KorvelPassRewards"})
        for (const auto& reward : rewards[track])
            if (reward["RequiredRank"].get<int>() <= 26) {
                rewardChips += reward["RewardedItem"].value("ChipAmount", 0);
                rewardGold += reward["RewardedItem"].value("GoldAmount", 0);
            }
    EXPECT_EQ(bundle["Data"]["FinalChips"], chips + rewardChips);
    EXPECT_EQ(bundle["Data"]["FinalGolds"], 1220 - 900 + rewardGold);
    // The item rewards are shown with the catalogue's record and given into the inventory: the cues of
    // ranks 10, 12 and 20 and the chests of ranks 6 and 26.
    std::set<std::string> rewardItems;
    // The picture is checked for item rewards of every rank, but only names up to rank 26 are
    // collected.
    for (const char* track : {"FreePassRewards", "KorvelPassRewards"})
        for (const auto& reward : rewards[track])
            if (const json& item = reward["RewardedItem"]["ItemData"]; item.is_object()) {
                EXPECT_FALSE(item["ImageName"].get<std::string>().empty()) << item.dump();
                if (reward["RequiredRank"].get<int>() <= 26) rewardItems.insert(item["Name"]);
            }
    // The set folds equal names, so the two chests appear once here and their number is checked by
    // Amount below.
    EXPECT_EQ(rewardItems, (std::set<std::string>{"AshStriker", "BlueChalk", "BronzeChest", "MaplePro", "VoltCue"}));
    for (const auto& name : rewardItems) EXPECT_TRUE(Owned(name).is_object()) << name;
    EXPECT_EQ(Owned("BronzeChest")["Amount"], 2);
    EXPECT_EQ(Owned("MaplePro")["ItemData"]["ItemClass"], 1);
    EXPECT_TRUE(Owned("EbonyLegend").is_null()) << "rank 40 is not reached";

    // Finds the tickets by their item class instead of a name. Without any it gives -1, and the
    // sum after the purchase would then not match, so the account must hold tickets from the
    // start.
    const auto tickets = [&] {
        const json items = Profile()["UserItems"];
        for (const auto& item : items)
            if (item["ItemData"]["ItemClass"] == 8) return item["Amount"].get<int>();
        return -1;
    };
    const int before = tickets();
    ASSERT_EQ(BuyOffer("tickets-15")["Status"], 1);
    EXPECT_EQ(tickets(), before + 15);
}

TEST_F(SeasonOfferRoutesTest, TheRookiePackIsGivenOnceEquippedInPlaceOfTheStarterCue) {
    const auto first = Post("user/giverookiepacks", "");
    ASSERT_EQ(first["Status"], 1) << first.dump();
    ASSERT_EQ(first["Data"].size(), 2u) << first.dump();
    EXPECT_EQ(first["Data"][0]["ItemData"]["Name"], "VoltCue");
    EXPECT_TRUE(first["Data"][0]["Equipped"]);
    // Both cues are looked up again in the inventory, since the reply alone would not show that
    // the starter cue was put aside.
    EXPECT_FALSE(Owned("Hardwood")["Equipped"]);
    EXPECT_TRUE(Owned("VoltCue")["Equipped"]);
    EXPECT_EQ(Post("user/giverookiepacks", "")["Status"], 5);
    Start();
    EXPECT_EQ(Post("user/giverookiepacks", "")["Status"], 5) << "also after a restart";
    // Read after two refused claims, so a claim that gave the cue again would show in the amount.
    EXPECT_EQ(Owned("VoltCue")["Amount"], 50);
}

TEST_F(SeasonOfferRoutesTest, AnItemPastItsTimeLeavesTheAccountAndIsReportedOnce) {
    BuyGold("gold-1");
    // The watch lasts a week; its end is moved into the past while the service is stopped.
    ASSERT_EQ(Post("items/buyitem/", {{"ItemId", "5a1c0005-0000-4000-8000-000000000001"},
                                      {"PriceType", 1},
                                      {"TransactionOrigin", 3}})["Status"],
              1);
    // Makes sure the watch was there, so that its absence later comes from the expiry.
    ASSERT_FALSE(Owned("TimeKeeper").is_null());
    // The service is gone before the test opens its database, and reads the changed row when it
    // starts again.
    service.reset();
    sqlite3* db = OpenDatabase(dir.Path() / "service.db", "test");
    // The prefix picks out the watch by its item id; the other items keep their times.
    ExecSql(db, "UPDATE items SET expire_time = '2020-01-01T00:00:00Z' WHERE item_id LIKE '5a1c0005%'", "test");
    sqlite3_close(db);
    Start();
    // The reply is kept because the report comes only once: a second request for the profile would
    // find the list null, as the last check shows.
    const json first = Profile();
    ASSERT_EQ(first["ExpiredItemList"].size(), 1u) << first.dump();
    EXPECT_EQ(first["ExpiredItemList"][0]["ItemData"]["Name"], "TimeKeeper");
    EXPECT_TRUE(Owned("TimeKeeper").is_null());
    EXPECT_TRUE(Profile()["ExpiredItemList"].is_null()) << "told once";
}

} // namespace
} // namespace Quendra
