/*
 * Drives the shop, inventory, chest, charge and payment routes of a running service and checks
 * each reply against the state read back afterwards. A guest login gives a token, the token goes
 * with every later request, and the items and the wallet are fetched anew for each check, so
 * nothing is judged from a stale copy. Refusals are tested as carefully as successes: the Status
 * must fit and the balances and items must stay as they were. Each test starts its own service
 * with the store key already in the environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/services/simulated_store.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"
#include <cstdlib>

namespace Quendra {
namespace {

// The ids and prices must agree with the service's item catalogue, since the tests compute
// balances from them.
constexpr const char* StarterCue = "5a1c0001-0000-4000-8000-000000000001";
constexpr const char* AshCue = "5a1c0001-0000-4000-8000-000000000002";    // 4000 chips
constexpr const char* LegendCue = "5a1c0001-0000-4000-8000-000000000005"; // 600 gold
constexpr const char* Chest = "5a1c0009-0000-4000-8000-000000000001";     // 2000 chips

struct InventoryRoutesTest : ::testing::Test {
    // Declared before the service, so the folder is destroyed only after the process object is
    // gone.
    TestFolder folder{"inventory"};
    std::unique_ptr<ServiceProcess> service;
    void SetUp() override {
        ::setenv("QUENDRA_STORE_KEY", "test-store-key", 1);
        // Started after the key is set, because a child process gets its environment when it is
        // created. The receipts below are signed with the same key.
        auto started = ServiceProcess::Start(folder);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
    }
    // The token is passed on each call because several tests act for two accounts. The body is
    // dumped as JSON, so a plain string arrives as a quoted JSON string, which parses but is no
    // object.
    nlohmann::json Post(const std::string& route, const nlohmann::json& body, const std::string& token) {
        const auto reply = service->Post(route, body.dump(), token);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return nlohmann::json::parse(reply.Body, nullptr, false);
    }
    // The device id selects the guest account, so different ids in one test give separate wallets
    // and inventories.
    std::string Login(const std::string& deviceId) {
        nlohmann::json body = {{"LoginProvider", 6},
                               {"Platform", 2},
                               {"ClientVersion", "1.34"},
                               {"GuestLoginData", {{"DeviceId", deviceId}}}};
        return Post("user/v2login/", body, "")["Data"]["LoginData"]["Token"];
    }
    nlohmann::json Owned(const std::string& token) {
        return Post("Items/GetUseritemData/", "getuserdata", token)["Data"];
    }
    // Gives a JSON null when the account has no such item, so callers test is_null() before they
    // rely on a field. A used-up item is still found, with amount 0.
    nlohmann::json OwnedItem(const std::string& token, const std::string& id) {
        for (const auto& item : Owned(token))
            if (item["ItemData"]["ItemId"] == id) return item;
        return nullptr;
    }
    nlohmann::json Wallet(const std::string& token) { return Post("user/getuserdata/", "getuserdata", token)["Data"]; }
    // Price type 0 pays in chips and 1 in gold.
    nlohmann::json Buy(const std::string& token, const std::string& id, int priceType) {
        return Post("items/buyitem/", {{"ItemId", id}, {"PriceType", priceType}, {"TransactionOrigin", 3}}, token);
    }
    // Sends the whole item record as the inventory returned it, not just the id.
    nlohmann::json Equip(const std::string& token, const nlohmann::json& itemData, bool equip) {
        return Post("items/equipitem/", {{"ItemData", itemData}, {"Equip", equip}}, token);
    }
};

TEST_F(InventoryRoutesTest, APurchaseIsPaidOnceKeptAcrossARestartAndRefusedWhenTheWalletCannotPay) {
    const std::string token = Login("buyer");
    // A new account already owns the starter cue and has it equipped, which is why the cue bought
    // below stays unequipped.
    const auto starter = OwnedItem(token, StarterCue);
    ASSERT_FALSE(starter.is_null());
    EXPECT_TRUE(starter["Equipped"]);
    const auto before = Wallet(token);

    const auto bought = Buy(token, AshCue, 0);
    ASSERT_EQ(bought["Status"], 1) << bought.dump();
    EXPECT_EQ(bought["Data"]["FinalChips"], before["Chips"].get<std::int64_t>() - 4000);
    EXPECT_EQ(bought["Data"]["Price"], 4000);
    // Bought, not equipped: a cue is already equipped.
    EXPECT_FALSE(OwnedItem(token, AshCue)["Equipped"]);

    ASSERT_TRUE(service->Restart());
    EXPECT_FALSE(OwnedItem(token, AshCue).is_null());
    const auto afterRestart = Wallet(token);
    // The same balance as before the restart: the price was taken once and the deduction was
    // stored.
    EXPECT_EQ(afterRestart["Chips"], before["Chips"].get<std::int64_t>() - 4000);

    // A permanent item owned already, a price the wallet cannot pay, an unknown item, a currency the item
    // is not sold in and a body that is no request leave the wallet and the items as they were.
    const struct {
        const char* item;
        int priceType;
        int status;
    } refused[] = {
        {AshCue, 0, 5}, {LegendCue, 1, 300}, {"00000000-0000-4000-8000-00000000dead", 0, 301}, {LegendCue, 0, 5}};
    // The rows run one after another on the same account, and the wallet is compared once after
    // them all. The legend cue appears twice: in gold the 600 are beyond the wallet (300), in
    // chips it is not sold at all (5).
    for (const auto& r : refused) EXPECT_EQ(Buy(token, r.item, r.priceType)["Status"], r.status) << r.item;
    EXPECT_EQ(Post("items/buyitem/", "not a request", token)["Status"], 0);
    EXPECT_EQ(Wallet(token)["Chips"], afterRestart["Chips"]);
    EXPECT_EQ(Wallet(token)["Gold"], afterRestart["Gold"]);
    EXPECT_TRUE(OwnedItem(token, LegendCue).is_null());
}

TEST_F(InventoryRoutesTest, EquipMovesTheMarkWithinAClassAndOnlyForTheOwner) {
    const std::string token = Login("owner");
    const std::string other = Login("stranger");
    ASSERT_EQ(Buy(token, AshCue, 0)["Status"], 1);
    // Kept for the stranger's request further down: with a genuine item record in it, only the
    // missing ownership can be the reason for the refusal.
    const auto ash = OwnedItem(token, AshCue)["ItemData"];
    const auto equipped = Equip(token, ash, true);
    ASSERT_EQ(equipped["Status"], 1);
    EXPECT_EQ(equipped["Data"]["IsEquipped"], true);
    EXPECT_TRUE(OwnedItem(token, AshCue)["Equipped"]);
    // Equipping the second cue has to clear the first, or the class would have two equipped items.
    EXPECT_FALSE(OwnedItem(token, StarterCue)["Equipped"]);

    // The stranger does not own this cue: nothing changes for either account.
    EXPECT_EQ(Equip(other, ash, true)["Status"], 301);
    EXPECT_TRUE(OwnedItem(other, AshCue).is_null());
    EXPECT_TRUE(OwnedItem(other, StarterCue)["Equipped"]);
    EXPECT_TRUE(OwnedItem(token, AshCue)["Equipped"]);
    // Another player's card shows what is equipped now.
    const auto card =
        Post("user/getplayerdetails", {{"UserId", Wallet(token)["UserId"]}, {"IncludeEquippedItems", true}},
             other)["Data"]["EquippedItems"];
    std::vector<std::string> shown;
    for (const auto& item : card) shown.push_back(item["ItemData"]["ImageName"]);
    // The whole list is compared, so a starter cue still shown beside the new one would fail as
    // well.
    EXPECT_EQ(shown, std::vector<std::string>{"AshStriker"});

    // The inventory list of the cue class: owned ones with their state, then the ones on sale.
    const auto list = Post("Items/GetUserItems", {{"ItemClassTypeList", {1}}}, token)["Data"]["UserItems"];
    // Two owned cues, the starter and the bought one, and at least one more on sale, so that the
    // loop below has something to check.
    ASSERT_GE(list.size(), 3u);
    EXPECT_TRUE(list[0]["Owned"]);
    EXPECT_TRUE(list[1]["Owned"]);
    for (std::size_t i = 2; i < list.size(); ++i) EXPECT_FALSE(list[i]["Owned"]) << i;
}

TEST_F(InventoryRoutesTest, AChestOpensOnceIntoTheWalletAndTheItems) {
    const std::string token = Login("opener");
    // A chest that was never bought gives the same status as one already used up.
    EXPECT_EQ(Post("items/GetChestReward/", Chest, token)["Status"], 301);
    ASSERT_EQ(Buy(token, Chest, 0)["Status"], 1);
    const auto info = Post("items/GetChestInfo/", Chest, token);
    ASSERT_EQ(info["Status"], 1);
    EXPECT_EQ(info["Data"]["ChestItemList"].size(), 3u);
    // Read after the purchase, so the chest's price of 2000 is not part of the differences checked
    // below.
    const auto before = Wallet(token);

    const auto reward = Post("items/GetChestReward/", Chest, token);
    ASSERT_EQ(reward["Status"], 1) << reward.dump();
    const auto& lines = reward["Data"]["ItemDetailData"];
    ASSERT_EQ(lines.size(), 3u);
    // Chips and gold are summed over all reward lines, because the final balances must match the
    // total and not a particular line.
    std::int64_t chips = 0, gold = 0;
    for (const auto& line : lines) {
        chips += line["ChipAmount"].get<std::int64_t>();
        gold += line["GoldAmount"].get<std::int64_t>();
    }
    // Without this a chest that paid nothing would still satisfy the balance checks, as adding 0
    // changes nothing.
    EXPECT_GT(chips, 0);
    EXPECT_EQ(reward["Data"]["FinalChips"], before["Chips"].get<std::int64_t>() + chips);
    EXPECT_EQ(reward["Data"]["FinalGolds"], before["Gold"].get<std::int64_t>() + gold);
    // The third line carries an item, and that item must really have reached the inventory, not
    // just the reply.
    ASSERT_FALSE(lines[2]["ItemData"].is_null());
    EXPECT_FALSE(OwnedItem(token, lines[2]["ItemData"]["ItemId"]).is_null());
    // The opened chest stays in the list with amount 0 instead of disappearing.
    EXPECT_EQ(OwnedItem(token, Chest)["Amount"], 0);
    // Used up: a second opening gives nothing.
    EXPECT_EQ(Post("items/GetChestReward/", Chest, token)["Status"], 301);
    EXPECT_EQ(Wallet(token)["Chips"], reward["Data"]["FinalChips"]);
    // The inventory offers the used-up chest for sale again, and one bought opens.
    const auto listed = Post("Items/GetUserItems", {{"ItemClassTypeList", {9}}}, token)["Data"]["UserItems"];
    const auto chest = std::find_if(listed.begin(), listed.end(),
                                    [](const nlohmann::json& e) { return e["ItemData"]["ItemId"] == Chest; });
    // Has to be fatal, since the iterator is dereferenced right after it.
    ASSERT_NE(chest, listed.end()) << listed.dump();
    EXPECT_FALSE((*chest)["Owned"].get<bool>());
    EXPECT_GT((*chest)["ChipPrice"].get<int>(), 0);
    ASSERT_EQ(Buy(token, Chest, 0)["Status"], 1);
    // The count goes from 0 back to 1 on the existing entry, so the earlier opening does not block
    // the new chest.
    EXPECT_EQ(OwnedItem(token, Chest)["Amount"], 1);
    EXPECT_EQ(Post("items/GetChestReward/", Chest, token)["Status"], 1);
}

TEST_F(InventoryRoutesTest, SpentChargesEmptyAnItemOrRechargeItFromTheWalletAndOnlyTheCallersCount) {
    const std::string token = Login("shooter");
    const std::string other = Login("bystander");
    constexpr const char* Chalk = "5a1c0004-0000-4000-8000-000000000001"; // 30 charges, 800 chips
    constexpr const char* Volt = "5a1c0001-0000-4000-8000-000000000004";  // 50 charges, 1500 chips
    ASSERT_EQ(Buy(token, Chalk, 0)["Status"], 1);
    ASSERT_EQ(Buy(token, Volt, 0)["Status"], 1);
    // The 0 does not switch recharging off: Volt is recharged below and paid for in chips. Chalk
    // gets no such setting and so runs empty.
    ASSERT_EQ(Post("Items/SetAutoRecharge", {{"UpdateAutoRechargeList", {{{"ItemId", Volt}, {"IsAutoRecharge", 0}}}}},
                   token)["Status"],
              1);
    // Read after both purchases, so the only later change to expect is the price of one recharge.
    const std::int64_t chips = Wallet(token)["Chips"];
    const std::string userId = Wallet(token)["UserId"];
    // The report names the shooter as P1 whatever bearer is used, which lets the bystander try to
    // spend someone else's charges. The spent list is an object from item id to count, as nlohmann
    // turns a list of pairs that begin with a string into an object.
    const auto report = [&](const std::string& bearer, const nlohmann::json& spent) {
        return Post("user/setchargeamount/",
                    {{"P1SpentItemCharges", spent}, {"P2SpentItemCharges", nullptr}, {"P1Id", userId}, {"P2Id", "AI"}},
                    bearer);
    };
    // Another account cannot spend this player's charges, nor can a negative count add any.
    EXPECT_EQ(report(other, {{Chalk, 5}})["Status"], 5);
    EXPECT_EQ(report(token, {{Chalk, -5}})["Status"], 0);
    // Neither refused report touched the count: 5 fewer would give 25, and a negative 5 taken
    // literally would give 35.
    EXPECT_EQ(OwnedItem(token, Chalk)["Amount"], 30);

    // Chalk spends exactly its 30 charges. Volt spends 60 of 50, more than it has, and still ends
    // with a full 50 after a single recharge.
    const auto reply = report(token, {{Chalk, 30}, {Volt, 60}});
    ASSERT_EQ(reply["Status"], 1) << reply.dump();
    EXPECT_EQ(OwnedItem(token, Chalk)["Amount"], 0);
    // An emptied item that was not recharged is reported by id, separately from the recharged
    // ones.
    EXPECT_EQ(reply["Data"]["P1ChargeFailedItems"], nlohmann::json::array({Chalk}));
    ASSERT_EQ(reply["Data"]["P1AutoRechargedItems"].size(), 1u);
    EXPECT_EQ(OwnedItem(token, Volt)["Amount"], 50) << "recharged in chips";
    // Only Volt's 1500 is taken; had Chalk been recharged too, its 800 would be missing as well.
    EXPECT_EQ(reply["Data"]["FinalChips"], chips - 1500);
}

TEST_F(InventoryRoutesTest, OffersAndStoreReceiptsChangeTheWalletOnceAndOnlyWhenPaid) {
    const std::string token = Login("payer");
    // Every profile carries the chip offers; one costs 20 gold for 4000 chips.
    const auto profile = Wallet(token);
    ASSERT_GE(profile["LobbyOffers"].size(), 2u);
    EXPECT_EQ(profile["Gold"], 20);
    const auto bought = Post("items/BuyOffer/", {{"OfferId", "chips-4000"}, {"TransactionOrigin", 3}}, token);
    ASSERT_EQ(bought["Status"], 1);
    EXPECT_EQ(bought["Data"]["FinalChips"], profile["Chips"].get<std::int64_t>() + 4000);
    EXPECT_EQ(bought["Data"]["FinalGolds"], 0);
    // The first purchase used all 20 gold, so the same offer now fails for lack of money, while an
    // unknown offer gets a status of its own.
    EXPECT_EQ(Post("items/BuyOffer/", {{"OfferId", "chips-4000"}, {"TransactionOrigin", 3}}, token)["Status"], 300);
    EXPECT_EQ(Post("items/BuyOffer/", {{"OfferId", "no-such-offer"}, {"TransactionOrigin", 3}}, token)["Status"], 301);

    // A gold package from the store: credited once per signed transaction, a forged one not at all.
    const std::string package = "9a7e0001-0000-4000-8000-000000000001"; // 100 gold
    // The signature covers the package and the transaction id, so it fits this one transaction
    // only.
    const nlohmann::json receipt = {{"ProductId", package},
                                    {"TransactionId", "sim-1"},
                                    {"Signature", SimulatedStore::Sign("test-store-key", package, "sim-1")}};
    const auto credited = Post("payment/simulatedstore", receipt, token);
    ASSERT_EQ(credited["Status"], 1) << credited.dump();
    // The offer left 0 gold, so the balance is exactly the 100 of the package.
    EXPECT_EQ(credited["Data"]["FinalGolds"], 100);
    // Sent again by its buyer (the reply was lost) it is answered alike and credited once; another account
    // cannot cash it.
    EXPECT_EQ(Post("payment/simulatedstore", receipt, token), credited);
    EXPECT_EQ(Post("payment/simulatedstore", receipt, Login("someone-else"))["Status"], 500);
    auto forged = receipt;
    // Changes the transaction id but keeps the signature made for sim-1, which therefore no longer
    // matches.
    forged["TransactionId"] = "sim-2";
    EXPECT_EQ(Post("payment/simulatedstore", forged, token)["Status"], 5);
    // Still 100 after the repeat, the other account's attempt and the forged receipt; a second
    // credit would show as 200.
    EXPECT_EQ(Wallet(token)["Gold"], 100);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The tickets are one counted item in the item list too, so the lobby's refresh of the items keeps them.
TEST_F(InventoryRoutesTest, TheItemListCarriesTheChallengeTickets) {
    const std::string token = Login("tickets-device");
    // Fetches the list on each call, so the second check sees the amount after the ticket was
    // spent. The -1 means that no ticket item is listed.
    auto tickets = [&] {
        for (const auto& item : Owned(token))
            if (item["ItemData"]["ItemClass"] == 8) return item["Amount"].get<int>();
        return -1;
    };
    EXPECT_EQ(tickets(), 5);
    EXPECT_EQ(Post("items/consumeticket", "", token)["Data"], 4);
    EXPECT_EQ(tickets(), 4);
}

} // namespace
} // namespace Quendra
