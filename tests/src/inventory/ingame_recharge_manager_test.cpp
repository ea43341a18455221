/*
 * Checks how equipped items lose charges during a match and how the spent counts reach the server
 * without being lost or counted twice. A shot lowers the item's amount and adds to the open
 * counts, which are also written to the settings store; when an item runs out or the match ends,
 * they move into a sent report with its own request id. A reply settles just the report whose id
 * it names, then updates the wallet, the items and the lobby's list of empty items. One test runs
 * a local web peer to get real replies; the others call the reply handlers directly or let the
 * post fail.
 */
#include "inventory/ingame_recharge_manager.h"
#include "content/languages/built_in_languages.h"
#include "frame/localization/localization.h"
#include "inventory/ingame_recharge_view.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "match/v2_match_view.h"
#include "match/v2_match_network.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/recharged_item_information.h"
#include "realtime/v2_multi_session_client.h"
#include "web/player_data.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/web_api_connection.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::ItemClassType;
using QuendraService::MatchType;
using QuendraService::ResponseCode;
using QuendraService::ShopItemType;
using QuendraService::UserItemData;
using Controller = V2KorvelPlayer::PlayerControllerType;

constexpr const char* kStoredKey = UnresolvedHttpRequestManager::SpentItemChargesKey;

// The item value of 50 is the full charge that an automatic recharge restores, which a later test
// expects. A new id on each call keeps two items of the same class apart in the count maps, whose
// key is the item id.
UserItemData Item(ItemClassType itemClass, ShopItemType shop, int amount, bool equipped) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = shop;
    type.ItemValue = 50;
    QuendraService::ItemData data(Guid::NewGuid(), itemClass, "Item", "ID_Item", 1, 1, 1, 1, 0, "item", type,
                                  QuendraService::ItemRarityType::Undefined);
    return UserItemData(data, std::nullopt, amount, equipped, std::nullopt);
}

// A versus-computer match against a database opponent; the web connection has no web interface to reach,
// so every post fails as a lost connection would.
struct RechargeTest : ::testing::Test {
    // Declared before the scope that refers to it, so it is built first and destroyed last. The
    // objects made in SetUp need the scope to be in place.
    Engine engine;
    EngineScope engineCurrent{engine};
    WebApiConnection* web = nullptr;
    V2MultiSessionClient* session = nullptr;
    V2MatchView* gm = nullptr;
    // One record shared by the web connection's player data and seat 1. A charge taken through the
    // match therefore shows in the references the tests hold, and a wallet change shows in
    // me->Chips and me->Gold.
    std::shared_ptr<QuendraService::UserData> me;
    std::shared_ptr<IngameRechargeManager> recharge;

    void SetUp() override {
        // The settings store is shared by the whole process, so a report left there by an earlier
        // test would look like one written by this test.
        SettingsStore::Shared().DeleteKey(kStoredKey);
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->PlayerData = std::make_shared<PlayerData>();
        web->IsAIOpponentFromDatabase = true;
        me = std::make_shared<QuendraService::UserData>();
        me->UserId = "me";
        me->UserItems->reserve(8); // references handed out by Give stay valid
        web->PlayerData->UserData = me;
        session = GameObject::Create("Session")->AddComponent<V2MultiSessionClient>();
        session->WebConnection = Ref<WebApiConnection>(web);
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false); // no room, no table: only what the charges need
        gm = &V2MatchRig::Add(*gmObject);
        V2MatchRig::SetMatchType(*gm, MatchType::VersusAI);
        auto seat1 =
            std::make_shared<V2KorvelPlayer>(me, QuendraNetwork::ClientType::Player1, false, Controller::Player);
        // The opponent's user data is left at its defaults; its empty id is what the stored report
        // shows as P2Id.
        auto seat2 =
            std::make_shared<V2KorvelPlayer>(std::make_shared<QuendraService::UserData>(),
                                             QuendraNetwork::ClientType::Player2, false, Controller::AIFromDatabase);
        V2MatchRig::Parts(*gm).GamePlayerManager =
            std::make_shared<V2PlayerManager>(seat1, seat2, QuendraNetwork::ClientType::Player1, 0, true, false);
        recharge = std::make_shared<IngameRechargeManager>(gm, session);
    }
    void TearDown() override {
        SettingsStore::Shared().DeleteKey(kStoredKey);
        // A static flag outlives the fixture, so it is put back for the tests that follow.
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    // The reference also ends with UserItems->clear(), so a test that clears the list has to take
    // new ones. Clearing keeps the reserved room.
    UserItemData& Give(UserItemData item) { return me->UserItems->emplace_back(std::move(item)); }
    static Guid IdOf(const UserItemData& item) { return item.ItemData->ItemId; }
    // The stored report's spent counts by item id text, or none.
    static std::optional<nlohmann::json> Stored() {
        // A missing key gives no value rather than an empty object, so a deleted report can be
        // told from a stored one without counts.
        if (!SettingsStore::Shared().HasKey(kStoredKey)) return std::nullopt;
        return nlohmann::json::parse(SettingsStore::Shared().GetString(kStoredKey));
    }
};

// Both conditions must hold: a match against the computer and an opponent from the database. The
// three items then show which ones pay for a shot: the equipped charged cue goes from 3 to 2,
// while the unequipped chalk and the permanent glove keep their amounts.
TEST_F(RechargeTest, ChargesAreCountedOnlyAgainstADatabaseOpponent) {
    struct Case {
        MatchType type;
        bool fromDatabase;
        bool counted;
    };
    const Case cases[] = {
        {MatchType::VersusAI, true, true},
        {MatchType::VersusAI, false, false},
        {MatchType::Normal, true, false},
        {MatchType::Hotseat, true, false},
    };
    for (const Case& c : cases) {
        // Names the failing row by match type times ten, plus 1 when the opponent comes from the
        // database.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.fromDatabase);
        me->UserItems->clear();
        const UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 3, true));
        const UserItemData& spare = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 5, false));
        const UserItemData& glove = Give(Item(ItemClassType::Glove, ShopItemType::Permanent, 1, true));
        V2MatchRig::SetMatchType(*gm, c.type);
        web->IsAIOpponentFromDatabase = c.fromDatabase;
        // A new manager starts with no counts, and the stored report is deleted next. Without
        // both, what the first row spent would still be there when the second row expects nothing.
        recharge = std::make_shared<IngameRechargeManager>(gm, session);
        SettingsStore::Shared().DeleteKey(kStoredKey);

        recharge->SpendItemCharges();
        EXPECT_EQ(cue.Amount, c.counted ? 2 : 3);
        EXPECT_EQ(spare.Amount, 5);
        EXPECT_EQ(glove.Amount, 1);
        if (!c.counted) {
            EXPECT_TRUE(recharge->SpentItemCharges().empty());
            EXPECT_FALSE(Stored().has_value());
            continue;
        }
        EXPECT_EQ(recharge->SpentItemCharges(), (std::map<Guid, std::int32_t>{{IdOf(cue), 1}}));
        const auto stored = Stored();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ((*stored)["P1SpentItemCharges"], (nlohmann::json{{IdOf(cue).ToString(), 1}}));
        EXPECT_EQ((*stored)["P2SpentItemCharges"], nlohmann::json::object());
        EXPECT_EQ((*stored)["P1Id"], "me");
        EXPECT_EQ((*stored)["P2Id"], "");
    }
}

// The failed post leaves the report in the sent list, and that entry is what blocks a second
// count: while an unsettled report names the empty cue, another shot adds nothing for it.
TEST_F(RechargeTest, AnEmptiedItemIsReportedAtOnceAndItsCountsStayUntilTheServerHasThem) {
    const UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 1, true));
    recharge->SpendItemCharges(); // 1 -> 0: the report goes out at once and fails here
    EXPECT_EQ(cue.Amount, 0);
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    EXPECT_EQ(recharge->SentReports()[0].Counts, (std::map<Guid, std::int32_t>{{IdOf(cue), 1}}));
    EXPECT_TRUE(recharge->SpentItemCharges().empty()) << "the sent report holds them";
    ASSERT_TRUE(Stored().has_value()) << "a failed report keeps the stored counts";
    EXPECT_EQ((*Stored())["P1SpentItemCharges"][IdOf(cue).ToString()], 1);
    recharge->SpendItemCharges(); // already empty and named by the unsettled report: nothing more is counted
    EXPECT_EQ(cue.Amount, 0);
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    EXPECT_EQ(recharge->SentReports()[0].Counts.at(IdOf(cue)), 1);
    EXPECT_TRUE(recharge->SpentItemCharges().empty());

    // An item empty from the start is reported with one charge.
    me->UserItems->clear();
    SettingsStore::Shared().DeleteKey(kStoredKey);
    recharge = std::make_shared<IngameRechargeManager>(gm, session);
    // Here no unsettled report names the item, so a shot with its amount already at 0 still counts
    // one charge and sends it.
    const UserItemData& chalk = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 0, true));
    recharge->SpendItemCharges();
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    EXPECT_EQ(recharge->SentReports()[0].Counts, (std::map<Guid, std::int32_t>{{IdOf(chalk), 1}}));
}

TEST_F(RechargeTest, MatchEndReportsTheCountsAndDeletesAnEmptyReport) {
    // Nothing spent in this match: the stored report goes.
    SettingsStore::Shared().SetString(kStoredKey, "{\"P1SpentItemCharges\":{}}");
    recharge->CheckSpentItemCharges();
    EXPECT_FALSE(Stored().has_value());

    // Spent and the report fails: the stored report holds exactly this match's counts for the next login.
    const UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 4, true));
    // Two shots take the cue from 4 to 2. It does not run out, so nothing is sent until the match
    // end check, which puts both charges into one report.
    recharge->SpendItemCharges();
    recharge->SpendItemCharges();
    recharge->CheckSpentItemCharges();
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ((*Stored())["P1SpentItemCharges"][IdOf(cue).ToString()], 2);
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    // The stored text must be exactly the request built from the sent counts, and the id is stored
    // beside it. A later repeat then carries the same body under the same id, by which the server
    // can tell it from a new report.
    EXPECT_EQ(SettingsStore::Shared().GetString(kStoredKey),
              Json::Write(recharge->GetChargeAmountRequest(recharge->SentReports()[0].Counts)));
    EXPECT_EQ(SettingsStore::Shared().GetString(UnresolvedHttpRequestManager::SpentItemChargesRequestIdKey),
              recharge->SentReports()[0].RequestId);
}

TEST_F(RechargeTest, ChargeReportRepliesSettleTheCountsTheWalletAndTheItems) {
    UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 1, true));
    const UserItemData& chalk = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 3, true));
    recharge->SpendItemCharges(); // the cue runs out: the report goes
    ASSERT_TRUE(Stored().has_value());
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    // Copied, because the entry goes away once the report is settled and the id is needed again
    // afterwards for the repeated reply.
    const std::string sent = recharge->SentReports()[0].RequestId;

    recharge->GetChargeAmountResponse(ResponseResult{ResponseCode::Fail, {}}, sent);
    EXPECT_EQ(recharge->SentReports().size(), 1u) << "a refused report is kept, to go again under its id";
    EXPECT_TRUE(Stored().has_value());

    int walletUpdates = 0;
    const EventConnection userCurrencyUpdatedListener =
        web->UserCurrencyUpdated.Add([&walletUpdates] { ++walletUpdates; });
    // The first list names items that are out of charge, the second those the server recharged by
    // itself. The shot has left the cue at 0 and the chalk at 2, so the chalk must rise to its
    // full 50 and the cue stay empty.
    QuendraService::ChargeAmountResponse reply(std::vector{IdOf(cue)},
                                               std::vector{QuendraService::RechargedItemInformation(
                                                   IdOf(chalk), "ID_Chalk", QuendraService::PriceType::Gold, 5)},
                                               std::nullopt, std::nullopt);
    reply.FinalChips = 500;
    reply.FinalGolds = 20;
    recharge->GetChargeAmountResponse(ResponseResult{ResponseCode::Success, Json::Write(reply)}, sent);
    EXPECT_TRUE(recharge->SentReports().empty());
    EXPECT_FALSE(Stored().has_value());
    EXPECT_EQ(me->Chips, 500);
    EXPECT_EQ(me->Gold, 20);
    EXPECT_EQ(walletUpdates, 1);
    EXPECT_TRUE(V2MatchRig::Network(*gm).IsIgnoringItemTextureUpdate())
        << "an out-of-charge item leaves the cue models alone";
    ASSERT_TRUE(web->RechargeManager);
    EXPECT_EQ(web->RechargeManager->PendingOutOfChargeItems, std::vector{IdOf(cue)})
        << "kept for the lobby's recharge offer";
    // The list already holds the cue. The chalk is added behind it and the cue named again is
    // dropped, so the order is that of first arrival, not that of this message.
    recharge->GetOutOfChargeItems(QuendraNetwork::ItemIdData(std::vector{IdOf(chalk), IdOf(cue)}));
    EXPECT_EQ(web->RechargeManager->PendingOutOfChargeItems, (std::vector{IdOf(cue), IdOf(chalk)}))
        << "no repeats, first order";
    web->RechargeManager->RemoveOutOfChargeItem(IdOf(cue));
    EXPECT_EQ(web->RechargeManager->PendingOutOfChargeItems, std::vector{IdOf(chalk)});
    EXPECT_EQ(chalk.Amount, 50) << "auto-recharged to a full charge";
    EXPECT_EQ(cue.Amount, 0);
    // The same reply again (a report sent twice is answered twice) changes nothing more.
    recharge->GetChargeAmountResponse(ResponseResult{ResponseCode::Success, Json::Write(reply)}, sent);
    EXPECT_EQ(walletUpdates, 1);

    // A success without data still settles the report.
    recharge->SpendItemCharges(); // the cue is still empty: reported at once
    ASSERT_EQ(recharge->SentReports().size(), 1u);
    // The reply has no final chips or gold, so the wallet must keep its 500 instead of falling to
    // zero.
    recharge->GetChargeAmountResponse(ResponseResult{ResponseCode::Success, "null"},
                                      recharge->SentReports()[0].RequestId);
    EXPECT_TRUE(recharge->SentReports().empty());
    EXPECT_EQ(me->Chips, 500);
}

// What the game server says of a live match's charges: items out of charge are offered for recharge (and kept for
// the lobby's offer), and each item it recharged by itself gets a notice of its own, in order.
TEST_F(RechargeTest, ALiveMatchsChargeNoticesOfferTheRechargeAndTellOfEachAutomaticOne) {
    // In a normal match the shots are not counted on this side, so the test feeds in the server's
    // messages directly.
    V2MatchRig::SetMatchType(*gm, MatchType::Normal);
    Localization::SetLanguages(BuiltInLanguages::Files());
    Localization::SetCurrentLanguage("English");
    // The view is not handed to the manager; it stands in the scene under its own object name, and
    // has to be there before the messages arrive.
    auto* view = GameObject::Create(IngameRechargeView::ObjectName)->AddComponent<IngameRechargeView>();
    std::vector<std::pair<std::string, std::string>> notices;
    view->Notify = [&notices](const std::string& header, const std::string& text, bool) {
        notices.emplace_back(header, text);
    };
    const UserItemData& chalk = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 0, true));
    recharge->OutOfChargeItems(QuendraNetwork::ItemIdData(std::vector{IdOf(chalk)}));
    ASSERT_TRUE(web->RechargeManager);
    EXPECT_EQ(web->RechargeManager->PendingOutOfChargeItems, std::vector{IdOf(chalk)});
    EXPECT_TRUE(V2MatchRig::Network(*gm).IsIgnoringItemTextureUpdate())
        << "the item refresh that follows leaves the cue models alone";

    using QuendraService::PriceType;
    using QuendraService::RechargedItemInformation;
    recharge->AutoRechargedItems({});
    EXPECT_TRUE(notices.empty());
    // The same item comes twice, with different prices, and must give two notices: nothing is
    // merged by name. The price type picks the currency word, and the item's text id is turned
    // into its English name.
    recharge->AutoRechargedItems({RechargedItemInformation(Guid::NewGuid(), "ID_Item_BlueChalk", PriceType::Chip, 800),
                                  RechargedItemInformation(Guid::NewGuid(), "ID_Item_Hardwood", PriceType::Gold, 5),
                                  RechargedItemInformation(Guid::NewGuid(), "ID_Item_BlueChalk", PriceType::Star, 2)});
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Item recharged", "Blue Chalk recharged for 800 Chips."},
        {"Item recharged", "Hardwood Cue recharged for 5 Gold."},
        {"Item recharged", "Blue Chalk recharged for 2 Stars."}};
    EXPECT_EQ(notices, expected);
    Localization::Unload();
}

TEST_F(RechargeTest, ChargesSpentWhileAReportIsOnItsWayStayOwed) {
    using namespace std::chrono_literals;
    auto started = WebPeer::Start();
    ASSERT_TRUE(started) << started.Error();
    const std::unique_ptr<WebPeer> peer = std::move(started.Value());
    web->ApiHost = peer->BaseUrl() + "api/";
    // A slow server: the reply comes after the next shot.
    peer->Script("api/user/setchargeamount/",
                 {200, "{\"Data\":{\"FinalChips\":7,\"FinalGolds\":1},\"Status\":1}", "application/json", 300ms});
    int walletUpdates = 0;
    const EventConnection userCurrencyUpdatedListener =
        web->UserCurrencyUpdated.Add([&walletUpdates] { ++walletUpdates; });
    // Replies are handled while the engine steps, so waiting means stepping. The wait gives up
    // after ten seconds without failing by itself; the checks after it show whether the state was
    // reached.
    const auto stepUntil = [this](auto done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
    };

    UserItemData& chalk = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 1, true));
    const UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 5, true));
    recharge->SpendItemCharges(); // the chalk runs out: {chalk 1, cue 1} goes out at once
    // Waiting for the request to arrive, not for its reply, makes sure that the next shot falls
    // while the first report is still open.
    stepUntil([&] { return !peer->RequestsTo("api/user/setchargeamount/").empty(); });
    chalk.Amount = 50;            // recharged in the match
    recharge->SpendItemCharges(); // another shot before the reply: {chalk 2, cue 2}
    stepUntil([&] { return walletUpdates > 0; });
    ASSERT_EQ(walletUpdates, 1);
    ASSERT_EQ(peer->RequestsTo("api/user/setchargeamount/").size(), 1u);

    // Two shots have been fired and the settled report covered one, so one charge of each item
    // remains. Clearing all counts on a reply would lose the second shot.
    const std::map<Guid, std::int32_t> owed{{IdOf(chalk), 1}, {IdOf(cue), 1}};
    EXPECT_EQ(recharge->SpentItemCharges(), owed) << "only what the server got is settled";
    EXPECT_TRUE(recharge->SentReports().empty());
    ASSERT_TRUE(Stored().has_value()) << "the later shot is still owed after a restart";
    // With the first report settled, the stored text now holds the open counts, the same as a
    // request built without naming a sent report.
    EXPECT_EQ(SettingsStore::Shared().GetString(kStoredKey), Json::Write(recharge->GetChargeAmountRequest()));

    // The next report carries only the charges spent since the last one, under an id of its own; the match
    // ends while it is on its way: what is left goes as a third report, and once both are in nothing is left to
    // send after the next login.
    chalk.Amount = 1;
    recharge->SpendItemCharges(); // the chalk runs out again: {chalk 2, cue 2} goes out
    stepUntil([&] { return peer->RequestsTo("api/user/setchargeamount/").size() == 2u; });
    chalk.Amount = 50;
    recharge->SpendItemCharges(); // the last shot: {chalk 1, cue 1}
    // The second report is still unanswered here, so the match end check must send the last shot
    // apart from it rather than add to counts already on their way.
    recharge->CheckSpentItemCharges();
    stepUntil([&] { return walletUpdates == 2 && peer->RequestsTo("api/user/setchargeamount/").size() == 3u; });
    // The third request has arrived by now, but its delayed reply may not have, so the empty list
    // needs a wait of its own.
    stepUntil([&] { return recharge->SentReports().empty(); });
    // The first reply raised one update, so the two later replies together raise just one more,
    // although both reports are settled.
    EXPECT_EQ(walletUpdates, 2);
    EXPECT_FALSE(Stored().has_value());
    const auto sent = peer->RequestsTo("api/user/setchargeamount/");
    ASSERT_EQ(sent.size(), 3u);
    const auto counts = [](const WebPeer::Request& request) {
        return nlohmann::json::parse(request.Body)["P1SpentItemCharges"];
    };
    const auto both = [&](int count) {
        return nlohmann::json{{IdOf(chalk).ToString(), count}, {IdOf(cue).ToString(), count}};
    };
    // The three reports carry 1, 2 and 1 charges of each item, four in all for four shots. The cue
    // confirms it, going from 5 to 1.
    EXPECT_EQ(counts(sent[0]), both(1));
    EXPECT_EQ(counts(sent[1]), both(2));
    EXPECT_EQ(counts(sent[2]), both(1));
    // The set drops repeats, so three entries mean three different ids. A request without the
    // header would add an empty text, which the last check rules out.
    std::set<std::string> ids;
    for (const auto& request : sent)
        ids.insert(request.Header(QuendraService::WebRoutes::RequestIdHeader).value_or(""));
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.contains(""));
}

TEST_F(RechargeTest, ItemRefreshTakesTheAmountsOfTheRechargedItems) {
    UserItemData& cue = Give(Item(ItemClassType::CueStick, ShopItemType::Charged, 2, true));
    const UserItemData& chalk = Give(Item(ItemClassType::Chalk, ShopItemType::Charged, 3, true));
    // One shot leaves the cue at 1 and the chalk at 2. Neither runs out, so no report is sent and
    // one charge of each stays in the open counts.
    recharge->SpendItemCharges();
    gm->Commands().SetIgnoreItemTextureUpdate(true);
    // A separate copy plays the server's answer. It gives new amounts for both items, 50 and 40,
    // while the recharged list names just the cue, so a wrongly taken chalk amount would show.
    std::vector<UserItemData> fresh = *me->UserItems;
    fresh[0].Amount = 50;
    fresh[1].Amount = 40;
    const QuendraNetwork::ItemIdData recharged(std::vector{IdOf(cue)});

    recharge->GetUserItemsResponse(ResponseResult{ResponseCode::Fail, {}}, recharged);
    EXPECT_EQ(cue.Amount, 1);
    // A text where the amount should be a number makes the reply unreadable. Like the refused one,
    // it must leave the amounts alone and keep the texture updates ignored.
    recharge->GetUserItemsResponse(ResponseResult{ResponseCode::Success, "[{\"Amount\":\"many\"}]"}, recharged);
    EXPECT_EQ(cue.Amount, 1);
    EXPECT_TRUE(V2MatchRig::Network(*gm).IsIgnoringItemTextureUpdate());

    recharge->GetUserItemsResponse(ResponseResult{ResponseCode::Success, Json::Write(fresh)}, recharged);
    EXPECT_EQ(cue.Amount, 50);
    EXPECT_EQ(chalk.Amount, 2) << "only the named items take the server's amount";
    // The cue's open count goes with its recharge, while the chalk's charge is still owed.
    EXPECT_FALSE(recharge->SpentItemCharges().contains(IdOf(cue)));
    EXPECT_TRUE(recharge->SpentItemCharges().contains(IdOf(chalk)));
    EXPECT_FALSE(V2MatchRig::Network(*gm).IsIgnoringItemTextureUpdate());
}

} // namespace
} // namespace Quendra
