// The inventory and the lobby's purchases against a scripted game server on 127.0.0.1, in the lobby
// scene built without a window.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <nlohmann/json.hpp>

#include "content/languages/built_in_languages.h"
#include "content/lobby/lobby_scene.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "inventory/cue_inspect_panel.h"
#include "inventory/cue_inspector.h"
#include "inventory/inventory_panel.h"
#include "inventory/item_recharge_panel.h"
#include "inventory/open_chest_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/crypto/hash.h"
#include "platform/engine/transform.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "tests/peers/web_peer/web_peer.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::ItemClassType;
using QuendraService::PriceType;
using QuendraService::ShopItemType;

// Each call draws a new Guid, so two items built with the same name are still different items. The
// name also serves as the tail of the localization key "ID_Item_" + name.
QuendraService::ItemData Item(const std::string& name, ItemClassType c, ShopItemType shop, int power = 0) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = shop;
    // For a charged item this is the full charge the tests count against: a VoltCue with 12 of 30
    // is offered a recharge, one with 30 is not. Tests that need another limit overwrite it.
    type.ItemValue = shop == ShopItemType::Charged ? 30 : 1;
    return QuendraService::ItemData(Guid::NewGuid(), c, name, "ID_Item_" + name, power, 0, 0, 0, 0, name, type,
                                    QuendraService::ItemRarityType::Common);
}

// `data` is pasted in as raw JSON, so a caller passes text that is already serialized:
// Envelope("true") gives {"Data":true,"Status":1}. A string value would have to bring its own
// quotes.
std::string Envelope(const std::string& data, int status = 1) {
    return "{\"Data\":" + data + ",\"Status\":" + std::to_string(status) + "}";
}

// Members are destroyed in reverse order of declaration, so the peer goes first and the engine
// last. `engineCurrent` holds on to `engine` and has to stay declared after it.
struct InventoryLobbyTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<WebPeer> peer;
    // These three are plain pointers to components owned by their scene objects. A test that
    // destroys the lobby must not use `lobby` or anything below it afterwards.
    WebApiConnection* web = nullptr;
    LobbyManager* lobby = nullptr;
    InventoryPanel* inventory = nullptr;
    // The same object as web->PlayerData->UserData. Tests change the wallet or the owned items
    // through it and see here what the lobby's code writes.
    std::shared_ptr<QuendraService::UserData> me;
    // The powers are picked for the stat bars: the equipped pair, this cue and the glove, adds up
    // to 20 + 30 = 50, and the cue alone leaves 20.
    QuendraService::ItemData oldCue = Item("Hardwood", ItemClassType::CueStick, ShopItemType::Permanent, 20);
    QuendraService::ItemData newCue = Item("AshStriker", ItemClassType::CueStick, ShopItemType::Permanent, 40);
    QuendraService::ItemData glove = Item("GripGlove", ItemClassType::Glove, ShopItemType::Permanent, 30);

    // The replies are scripted before the lobby is built, because the lobby asks for the owned
    // items on its own and SetUp waits for that answer. A fatal assertion in here keeps the test
    // body from running.
    void SetUp() override {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        BuiltInLanguages::Install();
        UI::Canvas::SetScreenSize({1920, 1080});
        GameObject* host = GameObject::Create("WebConnection");
        web = host->AddComponent<WebApiConnection>();
        // Paths given to the connection are relative to this: "items/equipitem/" reaches the peer
        // as "api/items/equipitem/".
        web->ApiHost = peer->BaseUrl() + "api/";
        web->PlayerData = std::make_shared<PlayerData>();
        me = std::make_shared<QuendraService::UserData>();
        me->UserId = "me";
        // The purchase tests compute with this wallet: a price of 500 chips is 150 short, 25 gold
        // is 5 short and 20 gold is just enough.
        me->Chips = 350;
        me->Gold = 20;
        web->PlayerData->UserData = me;
        // In each row the number is the amount and the flag after it says whether the item is
        // equipped. The old cue and the glove start equipped, the new cue is owned only.
        ServeOwned({{oldCue, std::nullopt, 1, true, std::nullopt},
                    {newCue, std::nullopt, 1, false, std::nullopt},
                    {glove, std::nullopt, 1, true, std::nullopt}});
        peer->Script("api/items/equipitem/", {200, Envelope("null", 0)});
        peer->Script("api/Items/SetAutoRecharge", {200, Envelope("true")});
        peer->Script("api/Items/GetUserItems", {200, Envelope("{\"UserItems\":[]}")});
        lobby = LobbyScene::Build();
        Frames([&] { return lobby->CurrentPanel() != nullptr; });
        inventory = dynamic_cast<InventoryPanel*>(lobby->GetPanel(PanelType::Inventory));
        ASSERT_NE(inventory, nullptr);
        // A recorded request only shows that the peer was asked. The count of three shows that the
        // reply has also been taken into `me`, which the tests rely on from their first line.
        Frames([&] { return !peer->RequestsTo("api/Items/GetUseritemData/").empty() && me->UserItems->size() == 3; });
    }
    // The flag is static and outlives the fixture, so it is put back for whichever test runs next
    // in the same process.
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }

    // Changes only what the peer will answer. me->UserItems keeps its old rows until something
    // makes the lobby read the list again.
    void ServeOwned(const std::vector<QuendraService::UserItemData>& items) {
        peer->Script("api/Items/GetUseritemData/", {200, Envelope(Json::Write(items))});
    }
    // Frames until `done` holds; the limit is generous, as the scripted peer answers from its own thread and a
    // loaded machine may keep it waiting: only a wait that is going to fail reaches it.
    void Frames(const std::function<bool()>& done) {
        // Running into the deadline is not a failure by itself: the function just returns. Callers
        // therefore check afterwards the state they waited for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // The engine advances by a fixed sixtieth of a second whatever the real time, while
            // the short sleep gives the peer's thread a chance to answer.
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // For checks that something does not happen, where there is no condition to wait for.
    // Frames(30) is half a second of engine time and at least 30 ms of real time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<nlohmann::json> Bodies(std::string_view path) {
        std::vector<nlohmann::json> bodies;
        // With exceptions turned off, a body that is not JSON becomes a discarded value instead of
        // throwing. It still takes its place in the result, so the size equals the number of
        // requests.
        for (const auto& r : peer->RequestsTo(path)) bodies.push_back(nlohmann::json::parse(r.Body, nullptr, false));
        return bodies;
    }
    // Returns the row itself, not a copy, so a test can write to it. Ask again after rows are
    // added or the list is read anew, since the old reference may no longer be valid.
    QuendraService::UserItemData& Mine(const QuendraService::ItemData& item) {
        for (auto& owned : *me->UserItems)
            if (owned.Equals(item)) return owned;
        // A reference cannot say "none", so a missing item throws, which gtest reports as a
        // failure of the running test.
        throw std::runtime_error("not owned");
    }
};

TEST_F(InventoryLobbyTest, EquipReadsTheItemsFirstThenPostsTheNewItemBeforeTheOldOne) {
    // SetUp has already caused at least one read, so only growth over this count proves that
    // equipping made its own.
    const auto readsBefore = peer->RequestsTo("api/Items/GetUseritemData/").size();
    inventory->EquipItem(newCue);
    Frames([&] { return Bodies("api/items/equipitem/").size() == 2; });
    const auto posts = Bodies("api/items/equipitem/");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["ItemData"]["ItemId"], newCue.ItemId.ToString());
    EXPECT_EQ(posts[0]["Equip"], true);
    EXPECT_EQ(posts[1]["ItemData"]["ItemId"], oldCue.ItemId.ToString());
    EXPECT_EQ(posts[1]["Equip"], false);
    // The fresh read came first; the whole order is read, equip, unequip.
    const auto all = peer->Requests();
    // Only the reads and the equip posts are kept, in order of arrival. After one read in SetUp
    // the list is read, read, equip, unequip, so size - 3 = 1 points at the read made for this
    // equip.
    std::vector<std::string> order;
    for (const auto& r : all)
        if (r.Path.find("GetUseritemData") != std::string::npos || r.Path.find("equipitem") != std::string::npos)
            order.push_back(r.Path);
    // Also guards the subtraction below, which would wrap round on a shorter list.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 3], "/api/Items/GetUseritemData/");
    EXPECT_GT(peer->RequestsTo("api/Items/GetUseritemData/").size(), readsBefore);

    // A class with nothing else equipped: exactly one post.
    const auto chalk = Item("BlueChalk", ItemClassType::Chalk, ShopItemType::Charged);
    // The chalk is not among the rows in `me` yet; it becomes known through the read that
    // EquipItem makes first. No other chalk is listed, so there is nothing to unequip.
    ServeOwned({{oldCue, std::nullopt, 1, true, std::nullopt}, {chalk, std::nullopt, 30, false, std::nullopt}});
    inventory->EquipItem(chalk);
    // The peer's record is cumulative: the two posts from the cue change plus one for the chalk.
    Frames([&] { return Bodies("api/items/equipitem/").size() == 3; });
    // The wait above ends as soon as the third post is in. These extra frames give a fourth,
    // unwanted one time to show up.
    Frames(20);
    EXPECT_EQ(Bodies("api/items/equipitem/").size(), 3u);
}

TEST_F(InventoryLobbyTest, UnequipPostsAtOnceAndRepaintsTheBarsBeforeTheReply) {
    auto* power = inventory->UserPowerStatBars.front().Get();
    // Paints the bars for the full 50, which at ten points a cell fills cells 0 to 4, so the
    // sprite taken next is surely the filled one.
    inventory->UpdateUserStats();
    const SpritePtr filled = power->GetSprite();
    const auto reads = peer->RequestsTo("api/Items/GetUseritemData/").size();
    // No engine frame runs between this call and the two sprite checks, so the bars must have been
    // repainted inside the call itself.
    inventory->UnequipItem(Mine(glove));
    // Hardwood 20 alone: two cells, so cell 0 stays filled; the glove's 30 left cells 2..4 empty now.
    EXPECT_EQ(inventory->UserPowerStatBars[2].Get()->GetSprite(), lobby->StatSprites[StatManager::defaultStatSprite]);
    EXPECT_EQ(power->GetSprite(), filled);
    Frames([&] { return !peer->RequestsTo("api/items/equipitem/").empty(); });
    const auto posts = Bodies("api/items/equipitem/");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["Equip"], false);
    EXPECT_EQ(peer->RequestsTo("api/Items/GetUseritemData/").size(), reads) << "no re-read before an unequip";
}

TEST_F(InventoryLobbyTest, AutoRechargeChoicesAreBatchedOnATabChangeAndASecondChoiceCancelsTheFirst) {
    // Neither id belongs to an owned item, as the batching works on ids alone. Of the five choices
    // below, the first two cancel out for `a`, the next two for `b`, and the last leaves `a` as
    // the one entry to send.
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    inventory->AddAutoRechargeRequest(a, PriceType::Chip);
    inventory->AddAutoRechargeRequest(a, std::nullopt); // off again: nothing for a
    inventory->AddAutoRechargeRequest(b, std::nullopt);
    inventory->AddAutoRechargeRequest(b, PriceType::Gold); // on again, whatever the currency: nothing for b
    inventory->AddAutoRechargeRequest(a, PriceType::Gold);
    inventory->TabManager_OnButtonPressed(1);
    Frames([&] { return inventory->PendingAutoRecharge().empty(); });
    auto batches = Bodies("api/Items/SetAutoRecharge");
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0]["UpdateAutoRechargeList"].size(), 1u);
    EXPECT_EQ(batches[0]["UpdateAutoRechargeList"][0]["ItemId"], a.ToString());
    EXPECT_EQ(batches[0]["UpdateAutoRechargeList"][0]["IsAutoRecharge"], 1);
    // The batch went out before the new tab's list was asked for.
    const auto all = peer->Requests();
    // Index of the latest request for exactly this path, searched from the back because SetUp may
    // have asked for the same one. Recorded paths begin with a slash, unlike those given to
    // Script. When nothing matches, the result is one past the last index.
    const auto at = [&](std::string_view path) {
        for (std::size_t i = all.size(); i-- > 0;)
            if (all[i].Path == path) return i;
        return all.size();
    };
    EXPECT_LT(at("/api/Items/SetAutoRecharge"), at("/api/Items/GetUserItems"));

    // An empty list sends nothing; opening the page drops choices never sent.
    inventory->TabManager_OnButtonPressed(0);
    // This choice would go out with the next tab change. ShowPanel comes in between and clears it,
    // so the count of batches stays at the one sent earlier.
    inventory->AddAutoRechargeRequest(b, PriceType::Chip);
    inventory->ShowPanel();
    EXPECT_TRUE(inventory->PendingAutoRecharge().empty());
    inventory->TabManager_OnButtonPressed(2);
    Frames(30);
    EXPECT_EQ(Bodies("api/Items/SetAutoRecharge").size(), 1u);
}

TEST_F(InventoryLobbyTest, AShortWalletOpensThePaymentPopupWithTheMissingAmount) {
    // Empty means that no popup was asked for, which is why it is reset before each further
    // purchase.
    std::optional<std::pair<PriceType, std::string>> popup;
    // Takes the place of the lobby's own handler, so the request is recorded and no payment popup
    // opens on the screen.
    lobby->OpenPaymentPopup = [&](PriceType type, const std::string& text, std::optional<PanelType>) {
        popup.emplace(type, text);
    };
    QuendraService::PurchasableItemData item;
    item.ItemData = newCue;
    item.ItemType = newCue.ItemType;
    item.ChipPrice = 500;
    // The price is compared with the wallet in `me` at once: 500 - 350 = 150 missing. The popup is
    // there without a single frame, and no purchase goes to the server.
    lobby->BuyItem(item, PriceType::Chip, QuendraService::TransactionOrigin::Shop, PanelType::Inventory);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->first, PriceType::Chip);
    EXPECT_EQ(popup->second, "You have 350 Chips. You need 150 more to buy <color=#FFCE09>Ash Striker</color>.");
    EXPECT_TRUE(peer->RequestsTo("api/items/buyitem/").empty());

    // An owned charged item short of gold: the recharge text; an exact balance is enough to be asked.
    popup.reset();
    // Being owned is what turns the wording from buying to recharging. The numbers are 25 - 20 = 5
    // gold missing.
    item.Owned = true;
    item.ItemData = Item("VoltCue", ItemClassType::CueStick, ShopItemType::Charged);
    item.ItemType = item.ItemData->ItemType;
    item.GoldPrice = 25;
    lobby->BuyItem(item, PriceType::Gold, QuendraService::TransactionOrigin::Inventory, PanelType::Inventory);
    ASSERT_TRUE(popup);
    EXPECT_NE(popup->second.find("You need 5 more to recharge"), std::string::npos) << popup->second;
    popup.reset();
    // Price and balance are both 20. Equality counts as affordable, so the player gets the
    // confirmation box instead of the payment popup.
    item.GoldPrice = 20;
    lobby->BuyItem(item, PriceType::Gold, QuendraService::TransactionOrigin::Inventory, PanelType::Inventory);
    EXPECT_FALSE(popup);
    EXPECT_EQ(lobby->CurrentPanel(), lobby->MessageBoxPanel.Get());
}

TEST_F(InventoryLobbyTest, APurchaseReplySetsTheWalletRereadsTheItemsAndQueuesTheRewardUnlessItIsBad) {
    QuendraService::PurchasableItemData item;
    item.ItemData = newCue;
    item.ItemType = newCue.ItemType;
    // Replies that do not parse, carry a negative balance or fail leave the wallet as it was.
    const auto replyOf = [](QuendraService::ResponseCode status, std::string data) {
        ResponseResult reply;
        reply.Status = status;
        reply.Data = std::move(data);
        return reply;
    };
    using QuendraService::ResponseCode;
    // In the second reply the gold of 3 would be valid by itself. The gold must still read 20
    // afterwards: one bad balance rejects the whole wallet, not just its own field.
    for (const auto& bad : {replyOf(ResponseCode::Success, "{\"FinalChips\":"),
                            replyOf(ResponseCode::Success, "{\"FinalChips\":-5,\"FinalGolds\":3}"),
                            replyOf(ResponseCode::InsufficientChips, "null")}) {
        lobby->GetComponent<Shop>()->BuyItemResponse(bad, item, false);
        EXPECT_EQ(me->Chips, 350) << bad.Data;
        EXPECT_EQ(me->Gold, 20) << bad.Data;
    }
    int bought = 0;
    const EventConnection itemBoughtListener = lobby->ItemBought.Add([&] { ++bought; });
    // Taken after the rejected replies, so the growth checked below belongs to the accepted
    // purchase.
    const auto reads = peer->RequestsTo("api/Items/GetUseritemData/").size();
    lobby->GetComponent<Shop>()->BuyItemResponse(
        replyOf(ResponseCode::Success, "{\"FinalChips\":100,\"FinalGolds\":7,\"FinalStars\":0}"), item, false);
    // The wallet is set within the call, before any frame. The reward popup and the re-read need
    // frames and are waited for below.
    EXPECT_EQ(me->Chips, 100);
    EXPECT_EQ(me->Gold, 7);
    auto* reward = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    Frames([&] { return reward->IsActive; });
    EXPECT_EQ(bought, 1);
    EXPECT_GT(peer->RequestsTo("api/Items/GetUseritemData/").size(), reads);
    ASSERT_TRUE(reward->Shown() && reward->Shown()->ItemData);
    EXPECT_EQ(reward->Shown()->ItemData->ItemId, newCue.ItemId);
    // The purchase also marks the item as new in the stored settings, under a key that ends in its
    // id. The id is drawn afresh in each run, so an entry left by an earlier run cannot satisfy
    // this check.
    EXPECT_EQ(
        SettingsStore::Shared().GetString(std::string(InventoryPanel::NewItemKeyPrefix) + newCue.ItemId.ToString()),
        "new");
}

TEST_F(InventoryLobbyTest, APurchaseReplyArrivingAfterTheLobbyWentReachesNothing) {
    peer->Script("api/items/buyitem/", {200, Envelope("{\"FinalChips\":100,\"FinalGolds\":7,\"FinalStars\":0}")});
    QuendraService::PurchasableItemData item;
    item.ItemData = newCue;
    item.ItemType = newCue.ItemType;
    // A Ref can be asked after its object is gone and then gives null, which a plain pointer could
    // not tell. The check near the end depends on that.
    const Ref<Shop> shop(lobby->GetComponent<Shop>());
    // Confirms the purchase directly, past the message box, so the request is under way when the
    // lobby is destroyed.
    shop.Get()->OnShopItemConfirmed(item, PriceType::Chip, QuendraService::TransactionOrigin::Shop, false);
    // The lobby goes before the reply can come in (a destroy at the frame's end could still let it in).
    Object::DestroyImmediate(lobby->GetGameObject());
    // The object behind the pointer no longer exists. The waits below use only the peer and `web`,
    // whose component sits on an object of its own and outlives the lobby.
    lobby = nullptr;
    Frames([&] { return !peer->RequestsTo("api/items/buyitem/").empty(); });
    // A post made after the purchase was answered: once its reply is in, so is the purchase's.
    bool answered = false;
    web->PostData("items/equipitem/", "null", [&](const ResponseResult&) { answered = true; });
    Frames([&] { return answered; });
    // A few more frames, so that anything the purchase's reply might still set off would have
    // happened before the checks.
    Frames(5);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(shop.Get()) << "the shop goes with the lobby's object";
    // The reply's wallet, the re-read of the owned items and the reward popup belonged to the lobby that went.
    EXPECT_EQ(me->Chips, 350);
    EXPECT_EQ(me->Gold, 20);
}

TEST_F(InventoryLobbyTest, AnOwnedListWithAnUnknownItemOrANegativeCountIsNotTaken) {
    // A row without item data, the only one in the list. Had it been taken, the count would fall
    // from the three of SetUp to one.
    ServeOwned({{std::nullopt, std::nullopt, 1, true, std::nullopt}});
    lobby->SendGetUserItemsRequest();
    // A refused list changes nothing that could be waited for, so a fixed number of frames has to
    // do.
    Frames(30);
    EXPECT_EQ(me->UserItems->size(), 3u);
    // The item is a known one this time, so the negative amount is the only reason to refuse the
    // list.
    ServeOwned({{glove, std::nullopt, -4, true, std::nullopt}});
    lobby->SendGetUserItemsRequest();
    Frames(30);
    EXPECT_EQ(me->UserItems->size(), 3u);
}

TEST_F(InventoryLobbyTest, OpeningTheLastChestShowsEachRewardAndLeavesTheOpenButtonOff) {
    const auto chest = Item("BronzeChest", ItemClassType::Chest, ShopItemType::Numerable);
    // Two rows instead of the three of SetUp, so a size of 2 further down proves that the new list
    // has arrived.
    ServeOwned({{oldCue, std::nullopt, 1, true, std::nullopt}, {chest, std::nullopt, 1, false, std::nullopt}});
    // Two reward lines: one with chips and no item, one with the glove and a chip amount left at
    // 0. The amounts are how the popups are told apart later.
    QuendraService::ItemDetailData chips, item;
    chips.ChipAmount = 2500;
    item.ItemData = glove;
    const std::vector<QuendraService::ItemDetailData> lines = {chips, item};
    peer->Script("api/items/GetChestInfo/",
                 {200, Envelope("{\"ChestItemList\":[{\"ItemDetails\":[{\"ChipAmount\":2500}],\"ViewIndex\":0}]}")});
    // The final balance matches the reward: 350 + 2500 = 2850 chips. The remainder of 0 is what
    // brings the panel's count down from 1.
    peer->Script("api/items/GetChestReward/",
                 {200, Envelope("{\"FinalChips\":2850,\"FinalGolds\":20,\"FinalStars\":0,\"ItemDetailData\":" +
                                Json::Write(lines) + ",\"RemainderItem\":0}")});
    auto* panel = dynamic_cast<OpenChestPanel*>(lobby->GetPanel(PanelType::OpenChestPanel));
    lobby->GoToPanel(PanelType::Inventory);
    Frames([&] { return inventory->IsActive && me->UserItems->size() == 2; });
    QuendraService::PurchasableItemData listed;
    listed.ItemData = chest;
    listed.ChipPrice = 2000;
    listed.CurrentAmount = 1;
    inventory->OpenChest(listed);
    // The panel can be active before its contents are known; the list is filled from the chest
    // info reply, so both are waited for.
    Frames([&] { return panel->IsActive && !panel->ChestItemList.empty(); });
    EXPECT_EQ(panel->Remaining(), 1);
    // The server's items after the opening: the chest is gone, the glove won.
    ServeOwned({{oldCue, std::nullopt, 1, true, std::nullopt}, {glove, std::nullopt, 1, true, std::nullopt}});
    // The new owned list has to be scripted before this tap, since the read that follows the
    // opening must already find the chest gone.
    panel->OnOpenChestButtonClicked();
    panel->OnOpenChestButtonClicked(); // a second tap while it opens does nothing
    auto* reward = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    Frames([&] { return reward->IsActive; });
    EXPECT_EQ(me->Chips, 2850);
    EXPECT_EQ(panel->Remaining(), 0);
    // One popup per line, ahead of anything queued before: each line goes to the front, so the last comes first.
    std::vector<std::int32_t> shownChips;
    // Each pass reads the popup on show, closes it with Back and waits until it is hidden. The ten
    // frames after that let the queue bring up the next one.
    for (int i = 0; i < 2; ++i) {
        Frames([&] { return reward->IsActive && reward->Shown(); });
        ASSERT_TRUE(reward->Shown());
        shownChips.push_back(reward->Shown()->ChipAmount);
        lobby->Back();
        Frames([&] { return !reward->IsActive; });
        Frames(10);
    }
    // The glove's line comes first with 0 chips, then the chip line with 2500, the reverse of the
    // order in the reply.
    EXPECT_EQ(shownChips, (std::vector<std::int32_t>{0, 2500}));
    // Two taps, one request: the second tap came while the first opening was still running.
    EXPECT_EQ(peer->RequestsTo("api/items/GetChestReward/").size(), 1u);
    EXPECT_FALSE(panel->OpenButton.Get()->IsInteractable());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

TEST_F(InventoryLobbyTest, TheCueInspectionTurnsTheTappedCueInItsViewWithTheButtonsItsOwnershipAllows) {
    auto* inspect = dynamic_cast<CueInspectPanel*>(lobby->GetPanel(PanelType::CueInspectPanel));
    ASSERT_NE(inspect, nullptr);
    // An amount of 0 stands for a cue on sale that the player does not own. The price of 300 lies
    // below the 350 chips of the wallet, so a buy tap leads to the offer box and not to the
    // payment popup.
    const auto listed = [](const QuendraService::ItemData& item, int amount) {
        QuendraService::PurchasableItemData data;
        data.ItemData = item;
        data.ItemType = item.ItemType;
        data.ChipPrice = 300;
        data.CurrentAmount = amount;
        return data;
    };
    const auto shown = [](const Ref<KorvelButton>& b) { return b.Get()->GetGameObject()->ActiveSelf(); };
    // The equipped cue: neither equip nor recharge (it is not charged, so always full).
    inspect->SetCueData(listed(oldCue, 1));
    // The model name is the item's name in lower case.
    EXPECT_EQ(inspect->CueModelName, "hardwood");
    lobby->GoToPanel(PanelType::CueInspectPanel);
    // The view lives in a scene of its own that is loaded while frames run. Instance() gives null
    // until then, so it is asked anew on every check.
    Frames([&] {
        const CueInspector* view = CueInspector::Instance();
        return view && view->CurrentCue.Get() && inspect->CueView.Get()->Enabled();
    });
    ASSERT_TRUE(SceneManager::GetSceneByName("CueInspector").IsLoaded());
    ASSERT_NE(CueInspector::Instance()->CurrentCue.Get(), nullptr);
    EXPECT_EQ(CueInspector::Instance()->CurrentCue.Get()->Name(), "Hardwood");
    // The panel draws no cue itself: its raw image shows the very texture the inspector scene
    // renders into.
    EXPECT_EQ(inspect->CueView.Get()->GetTexture(), CueInspector::Instance()->ViewTexture);
    EXPECT_FALSE(shown(inspect->YellowButton));
    EXPECT_FALSE(shown(inspect->BlueButton));
    EXPECT_FALSE(lobby->TopBar.Get()->GetGameObject()->ActiveSelf()) << "the view takes the whole screen";
    // An owned cue not equipped: equip, and the tap posts it.
    inspect->SetCueData(listed(newCue, 1));
    EXPECT_TRUE(shown(inspect->YellowButton));
    EXPECT_EQ(inspect->YellowButtonText.Get()->GetText(), Localization::Localize("ID_Equip"));
    inspect->YellowButton.Get()->OnClick.Invoke();
    // The button goes away with the tap itself, before any frame has run, so it cannot be pressed
    // again while the post is on its way.
    EXPECT_FALSE(shown(inspect->YellowButton));
    Frames([&] { return !Bodies("api/items/equipitem/").empty(); });
    ASSERT_FALSE(Bodies("api/items/equipitem/").empty());
    EXPECT_EQ(Bodies("api/items/equipitem/").front()["ItemData"]["ItemId"], newCue.ItemId.ToString());
    // A charged cue below full charge offers the recharge; full, it does not.
    const auto volt = Item("VoltCue", ItemClassType::CueStick, ShopItemType::Charged, 50);
    // The row goes straight into the local list without a read from the server. 12 of a full 30 is
    // below the limit, so the recharge is offered.
    me->UserItems->push_back({volt, std::nullopt, 12, false, std::nullopt});
    inspect->SetCueData(listed(volt, 12));
    EXPECT_TRUE(shown(inspect->BlueButton));
    EXPECT_TRUE(inspect->ChargeContainer.Get()->ActiveSelf());
    EXPECT_EQ(inspect->CueRemainingCharge.Get()->GetText(), "12");
    // The listed amount alone is not changed: the owned row is raised to 30 as well, so both
    // sources agree that the cue is full.
    Mine(volt).Amount = 30;
    inspect->SetCueData(listed(volt, 30));
    EXPECT_FALSE(shown(inspect->BlueButton));
    // A cue on sale: buy only; a failed payment gives the button back.
    const auto onSale = Item("EbonyLegend", ItemClassType::CueStick, ShopItemType::Permanent, 60);
    inspect->SetCueData(listed(onSale, 0));
    EXPECT_TRUE(shown(inspect->YellowButton));
    EXPECT_FALSE(shown(inspect->BlueButton));
    EXPECT_FALSE(inspect->ChargeContainer.Get()->ActiveSelf());
    inspect->YellowButton.Get()->OnClick.Invoke();
    EXPECT_FALSE(shown(inspect->YellowButton));
    // Reports the payment as failed, which must undo the hiding done by the buy tap just before.
    inspect->SetButtonsAfterPaymentStatus(false);
    EXPECT_TRUE(shown(inspect->YellowButton));
    // The buy tap opened the offer box over the page; leaving both unloads the view and brings the top bar back.
    Frames(
        [&] { return lobby->CurrentPanel() == lobby->MessageBoxPanel.Get() && !lobby->IsShowHideAnimationActive(); });
    // The first Back closes the offer box and returns to the inspection, the second leaves the
    // inspection. Between them the test waits until the show or hide animation has ended.
    lobby->Back();
    Frames([&] { return lobby->CurrentPanel() == inspect && !lobby->IsShowHideAnimationActive(); });
    lobby->Back();
    Frames([&] { return !SceneManager::GetSceneByName("CueInspector").IsLoaded(); });
    EXPECT_FALSE(SceneManager::GetSceneByName("CueInspector").IsLoaded());
    // The instance is gone with its scene, so a pointer to it must not be kept across leaving the
    // panel.
    EXPECT_EQ(CueInspector::Instance(), nullptr);
    EXPECT_TRUE(lobby->TopBar.Get()->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// Logged in, the inspection view turns the cue model its bundle on the local service's content host describes.
TEST_F(InventoryLobbyTest, TheCueInspectionShowsTheModelOfTheCuesBundle) {
    // The process id keeps test processes running side by side out of each other's folder. Ids get
    // reused, so leftovers under the same name are removed first.
    const auto folder = std::filesystem::temp_directory_path() / ("quendra-inspect-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto content = folder / "content";
    // Works on a copy, since one bundle file is overwritten below and the content in the source
    // tree has to stay as it is.
    std::filesystem::copy(std::filesystem::path(QUENDRA_SOURCE_DIR) / "server" / "content", content,
                          std::filesystem::copy_options::recursive);
    // A two-piece cue, unlike the built-in one.
    const std::string model =
        R"({"Kind": "CueStickModel", "Sections": [{"Name": "Front", "From": 0, "To": 0.5, "FrontRadius": 0.005, )"
        R"("BackRadius": 0.01, "Colour": [1, 1, 1]}, {"Name": "Back", "From": 0.5, "To": 1, "FrontRadius": 0.01, )"
        R"("BackRadius": 0.02, "Colour": [0, 0, 0]}]})";
    // Taken over the exact bytes of the model text, which must not change after this point: its
    // size and hash go into the asset entry and again into the digest.
    const std::string sha = Hash::ComputeHex(HashKind::Sha256, model);
    nlohmann::json bundle = {{"Format", "QuendraBundle"}, {"Version", 1}, {"Name", "hardwood"}};
    bundle["Assets"] = nlohmann::json::array(
        {{{"Name", "Hardwood.model"}, {"Kind", "Text"}, {"Size", model.size()}, {"Sha256", sha}, {"Data", model}}});
    // The digest covers one line per asset, made of name, kind, size and hash with single spaces
    // and a line break at the end. A change to any of these needs a new digest.
    bundle["Digest"] =
        Hash::ComputeHex(HashKind::Sha256, "Hardwood.model Text " + std::to_string(model.size()) + " " + sha + "\n");
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before the service starts. Its path ends in the cue's model name, "hardwood".
    std::ofstream(content / "host" / "assetbundles" / "android" / "cuesticks" / "hardwood", std::ios::trunc)
        << bundle.dump();
    auto started = ServiceProcess::Start(folder / "service", 0, content);
    ASSERT_TRUE(started) << started.Error();
    // Only the content host moves to the service; the lobby's API requests still go to the
    // scripted peer.
    web->ContentHost = started.Value()->ContentHost();
    // SetUp leaves the login data unset, and the inspection test without it shows the built-in
    // cue. Setting it here is what brings the bundle into play.
    web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
    web->PlayerData->LoginData->AssetBundleVersion = 1;

    auto* inspect = dynamic_cast<CueInspectPanel*>(lobby->GetPanel(PanelType::CueInspectPanel));
    ASSERT_NE(inspect, nullptr);
    QuendraService::PurchasableItemData listed;
    listed.ItemData = oldCue;
    listed.ItemType = oldCue.ItemType;
    listed.CurrentAmount = 1;
    inspect->SetCueData(listed);
    lobby->GoToPanel(PanelType::CueInspectPanel);
    Frames([&] {
        const CueInspector* view = CueInspector::Instance();
        return view && view->CurrentCue.Get() && inspect->CueView.Get()->Enabled();
    });
    // The wait may have run out without a view, so the instance is checked again before use and a
    // missing one ends in the assertion below, not in a crash.
    const GameObject* shown = CueInspector::Instance() ? CueInspector::Instance()->CurrentCue.Get() : nullptr;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "Hardwood");
    const Transform* stick = shown->GetTransform()->Find("Cue");
    ASSERT_NE(stick, nullptr);
    // One child for each section of the model written above, Front and Back.
    EXPECT_EQ(stick->ChildCount(), 2);
    EXPECT_NE(stick->Find("Back"), nullptr);
    EXPECT_EQ(stick->Find("Tip"), nullptr) << "the built-in model's tip";
    // The service is stopped before the folder it runs from is deleted.
    started.Value().reset();
    std::filesystem::remove_all(folder);
}

TEST_F(InventoryLobbyTest, TheRechargePopupWalksTheEmptyItemsCueFirstAndStopsAtFullCharge) {
    auto* panel = dynamic_cast<ItemRechargePanel*>(lobby->GetPanel(PanelType::ItemRecharge));
    ASSERT_NE(panel, nullptr);
    using State = ItemRechargePanel::RechargeState;
    // Captured by reference, so flipping it later changes what the panel is told the next time it
    // asks.
    bool videoReady = true;
    std::vector<Guid> videosFor;
    panel->IsVideoAdReady = [&](QuendraService::VideoAdType) { return videoReady; };
    // Only notes which item the video was asked for. The reward does not follow by itself; the
    // test delivers it through OnVideoAdRewardArrived.
    panel->ShowVideoAd = [&](QuendraService::VideoAdType, Guid id) { videosFor.push_back(id); };
    auto watch = Item("PocketWatch", ItemClassType::Watch, ShopItemType::Charged);
    auto cue = Item("VoltCue", ItemClassType::CueStick, ShopItemType::Charged);
    watch.ItemType->ItemValue = 50;
    cue.ItemType->ItemValue = 50;
    // The watch is added before the cue, in the list and in the amounts below, so the cue coming
    // first shows that the panel sorts by class and does not keep the given order.
    me->UserItems->push_back({watch, std::nullopt, 40, true, std::nullopt});
    me->UserItems->push_back({cue, std::nullopt, 0, false, std::nullopt});
    // Opened without amounts it shows nothing.
    panel->ShowPanel();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());

    // The number beside each id is the charge one video brings. The third id matches no owned row,
    // so two items remain of three.
    lobby->SetRechargeAmounts({{watch.ItemId, 30}, {cue.ItemId, 25}, {Guid::NewGuid(), 10}});
    lobby->GoToPanel(PanelType::ItemRecharge);
    Frames([&] { return lobby->CurrentPanel() == panel && !lobby->IsShowHideAnimationActive(); });
    ASSERT_EQ(panel->OrderedItems().size(), 2u) << "an id the player does not own is skipped";
    EXPECT_EQ(panel->OrderedItems()[0].UserItem.ItemData->ItemId, cue.ItemId) << "the cue comes before the watch";
    EXPECT_EQ(panel->State(), State::Default);
    EXPECT_TRUE(panel->RechargeButtonContainer.Get()->ActiveSelf());
    EXPECT_FALSE(panel->ContinueButtonContainer.Get()->ActiveSelf());

    // 0 + 25 of 50, again; then full and done.
    panel->OnRechargeButtonClicked();
    ASSERT_EQ(videosFor.size(), 1u);
    EXPECT_EQ(videosFor[0], cue.ItemId);
    // 0 + 25 = 25 is below the full 50 and another video is ready, hence the state for a further
    // recharge. The second reward makes 25 + 25 = 50 and ends the item.
    panel->OnVideoAdRewardArrived(QuendraService::VideoAdType::RechargeItem);
    EXPECT_EQ(Mine(cue).Amount, 25);
    EXPECT_EQ(panel->State(), State::RechargeAgain);
    EXPECT_EQ(panel->CurrentChargeText.Get()->GetText(), "25");
    panel->OnVideoAdRewardArrived(QuendraService::VideoAdType::RechargeItem);
    EXPECT_EQ(Mine(cue).Amount, 50);
    EXPECT_EQ(panel->State(), State::Done);
    EXPECT_FALSE(panel->RechargeButtonContainer.Get()->ActiveSelf());
    EXPECT_TRUE(panel->ContinueButtonContainer.Get()->ActiveSelf());

    // The watch: 40 + 30 stops at 50; with no further video it is done at once.
    panel->OnContinueButtonClicked();
    EXPECT_EQ(panel->CurrentItemIndex(), 1);
    EXPECT_EQ(panel->State(), State::Default);
    // Turned off only after the watch is on show, because continuing to an item with no video
    // ready would close the popup instead.
    videoReady = false;
    panel->OnVideoAdRewardArrived(QuendraService::VideoAdType::RechargeItem);
    // 40 + 30 would be 70; the amount is cut to the full charge of 50.
    EXPECT_EQ(Mine(watch).Amount, 50);
    EXPECT_EQ(panel->State(), State::Done);
    // Continue on the last item closes the popup.
    panel->OnContinueButtonClicked();
    Frames([&] { return lobby->CurrentPanel() != panel && !lobby->IsShowHideAnimationActive(); });
    EXPECT_NE(lobby->CurrentPanel(), panel);
}

TEST_F(InventoryLobbyTest, ARechargeWithNoFurtherVideoEndsTheItemAndContinueThenCloses) {
    auto* panel = dynamic_cast<ItemRechargePanel*>(lobby->GetPanel(PanelType::ItemRecharge));
    ASSERT_NE(panel, nullptr);
    bool videoReady = true;
    panel->IsVideoAdReady = [&](QuendraService::VideoAdType) { return videoReady; };
    panel->ShowVideoAd = [](QuendraService::VideoAdType, Guid) {};
    auto cue = Item("VoltCue", ItemClassType::CueStick, ShopItemType::Charged);
    auto chalk = Item("BlueChalk", ItemClassType::Chalk, ShopItemType::Charged);
    // Set to 50 so that one reward of 25 leaves the cue half full. The Done state checked below
    // can then come only from the missing video and not from a full charge.
    cue.ItemType->ItemValue = 50;
    chalk.ItemType->ItemValue = 50;
    me->UserItems->push_back({cue, std::nullopt, 0, true, std::nullopt});
    me->UserItems->push_back({chalk, std::nullopt, 0, true, std::nullopt});
    lobby->SetRechargeAmounts({{cue.ItemId, 25}, {chalk.ItemId, 25}});
    lobby->GoToPanel(PanelType::ItemRecharge);
    Frames([&] { return lobby->CurrentPanel() == panel && !lobby->IsShowHideAnimationActive(); });
    // The popup was opened while a video was ready; from here on there is none, neither for a
    // second round on the cue nor for the chalk.
    videoReady = false;
    panel->OnVideoAdRewardArrived(QuendraService::VideoAdType::RechargeItem);
    EXPECT_EQ(Mine(cue).Amount, 25);
    EXPECT_EQ(panel->State(), ItemRechargePanel::RechargeState::Done);
    // No video for the next item: continue closes instead of showing it.
    panel->OnContinueButtonClicked();
    Frames([&] { return lobby->CurrentPanel() != panel && !lobby->IsShowHideAnimationActive(); });
    EXPECT_NE(lobby->CurrentPanel(), panel);
    // The chalk was in line for 25 but its turn never came, so it keeps the amount it started
    // with.
    EXPECT_EQ(Mine(chalk).Amount, 0);
}

} // namespace
} // namespace Quendra
