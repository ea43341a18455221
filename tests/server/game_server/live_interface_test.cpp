// One seat of a live match played by the game itself, in this process, against a real game server on
// 127.0.0.1; the other seat is a raw client of that server. What one player says reaches the other, and
// what the link does reaches the player as the match interface shows it.
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <array>
#include <functional>
#include <mutex>
#include "content/match/local_match_launcher.h"
#include "frame/localization/localization.h"
#include "match/cue_stick_model_manager.h"
#include "platform/engine/object_template.h"
#include "match/v2_carom_rules.h"
#include "match/v2_cue.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_state_manager.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "records/realtime/carom_sync_data.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/nine_ball_sync_data.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/snooker_sync_data.h"
#include "records/realtime/start_settings_data.h"
#include "realtime/v2_session_events.h"
#include "match/v2_match_network.h"
#include "match/v2_player_manager.h"
#include "match/v2_session_item_check.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/chat_minimize.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "match_interface/v2_center_message.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "realtime/v2_multi_session_client.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/src/frame/console_capture.h"
#include "records/web/match_data.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using R = V2RealtimeRecords;
using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
using QuendraService::GameType;
// Expected texts are looked up by the same keys the interface uses, so the checks compare whole
// messages without spelling out any language's wording.
std::string L(const char* key) { return Localization::Localize(key); }

// Members are destroyed in reverse order, and the tests lean on it: the raw client goes first,
// then the server, and only then the scripted items and their mutex, which the server's callback
// reaches through this pointer. The engine comes first because the scope and the physics scene are
// built on it.
struct LiveInterfaceTest : ::testing::Test {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    GameServer::Options serverOptions;
    // Guards scriptedItems between the test that writes both seats and the server callback that
    // reads them, so an update cannot carry one new seat and one old one.
    std::mutex scriptedMutex;
    std::array<QuendraNetwork::SessionItemData, 2> scriptedItems;
    std::unique_ptr<GameServer> server;
    LocalMatchLauncher::Options options;
    TestClient opponent;
    // Not owned. Manager() sets it anew at each call, so it is null until the game's manager
    // object exists.
    V2MatchView* gm = nullptr;
    // Not owned, and null until StartMatch, or a test that launches the game by itself, has filled
    // it. Chat() and Box() dereference it without a check.
    IngameUIManager* hub = nullptr;
    // Counts the steps of the whole test and not of one wait, so the raw seat's ping rhythm runs
    // on from one Until to the next.
    int steps = 0;

    void SetUp() override {
        // StartMatch and the rejoin steps send this same token with Op::Auth, so both ends have to
        // take it from serverOptions.
        serverOptions.ExpectedToken = GameClientTokenHash();
        // The items the web service would hand over when a seat's items change.
        serverOptions.OnItemsWanted = [this](const std::string&, const std::string&,
                                             GameServer::Options::ItemsFetched fetched) {
            // The callback ignores who is asking and hands over whatever the test scripted last,
            // for both seats at once.
            const std::lock_guard lock(scriptedMutex);
            fetched(scriptedItems);
        };
        // The options, callback included, are complete before the start, and the port can be read
        // only from the running server.
        auto started = GameServer::Start(serverOptions);
        ASSERT_TRUE(started) << started.Error();
        server = std::move(started).Value();
        options.TheMatchType = QuendraService::MatchType::Friendly;
        // The room is named after the running test, so each test of the fixture plays in a room of
        // its own name.
        options.Room = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        options.GameServer = "127.0.0.1:" + std::to_string(server->Port());
    }
    // The flag is static and outlives the fixture. Putting it back to false keeps one test's
    // launch from changing how the next one in this process behaves.
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }

    // The game's seat joins, then the raw one; both started.
    void StartMatch(GameType game = GameType::EightBall) {
        // The game type has to be set before the launch, and also before the match data is built
        // below for the second seat.
        options.TheGameType = game;
        LocalMatchLauncher::Launch(options);
        // Waiting for the join record fixes the order of the seats: the raw client does not even
        // connect before the game's own join is made.
        ASSERT_TRUE(Until([&] { return Manager() && gm->Session() && gm->Session()->JoinRecord(); }));
        ASSERT_TRUE(opponent.Peer.Connect(options.GameServer, "QuendraGameServer1"));
        ASSERT_TRUE(Until([&] { return opponent.Peer.PeerState() == RealtimePeer::State::Connected; }));
        opponent.Send(Op::Auth, {{0, serverOptions.ExpectedToken}});
        // The match id comes from the same options the game was launched with, so the raw seat
        // asks for the very match the game is in.
        const auto join = SecondSeatJoin(LocalMatchLauncher::BuildMatchData(options, nullptr)->MatchId, game);
        opponent.Send(Op::JoinSession, {{0, R::ToValue(join)}});
        // Both ends must have started. Tests that rejoin later read the session id out of the raw
        // seat's StartGameSession message, so it has to be there when this returns.
        ASSERT_TRUE(Until([&] { return gm->IsStarted() && opponent.Count(Rsp::StartGameSession); }));
        hub = gm->Interface().Get();
        ASSERT_NE(hub, nullptr);
    }
    // Looks the object up by name each time and returns null while it is missing, which lets a
    // wait call it on every step during launch.
    V2MatchView* Manager() {
        const GameObject* go = GameObject::Find("V2KorvelGameManager");
        gm = go ? go->GetComponent<V2MatchView>() : nullptr;
        return gm;
    }
    // Steps the game (a millisecond of real time each, so the links keep up) and services the raw seat.
    template <class Done>
    bool Until(Done done, int limit = 3000) {
        // The condition is tested before each step, so one that already holds costs no step. With
        // a condition that is always false the loop runs exactly limit steps, which is how the
        // tests let a fixed time pass: a limit of 40 gives 40 steps and at least 40 ms.
        for (int i = 0; i < limit && !done(); ++i) {
            engine.Step(PhysicsSettings::kFixedStep);
            opponent.Peer.Service();
            // Every 60th step the raw seat pings the server. The state check skips this while a
            // test has its link down.
            if (++steps % 60 == 0 && opponent.Peer.PeerState() == RealtimePeer::State::Connected)
                opponent.Send(Op::PingServer);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the very last step still counts.
        // It may therefore run again after it held, and should not change anything.
        return done();
    }
    V2ChatController& Chat() { return *hub->CurrentChatController(); }
    IngameMessageBox& Box() { return *hub->MessageBox.Get(); }
};

TEST_F(LiveInterfaceTest, ChatLinesAndQuickMessagesGoBothWays) {
    StartMatch();
    ASSERT_TRUE(Chat().IsInitialized);
    EXPECT_TRUE(Chat().FreeText()) << "a friendly room types";
    EXPECT_TRUE(Chat().ChatMinimize->GetGameObject()->ActiveSelf()) << "the log can slide away";

    // The opponent's line arrives cleaned of markup and control characters.
    opponent.Send(Op::GetChatMessage, {{0, std::string("hello <b>you</b>\x01")}, {1, false}});
    // Both directions cross real sockets, so each result is waited for before it is read.
    ASSERT_TRUE(Until([&] { return !Chat().ChatList().empty(); }));
    // The angle brackets go and the letters between them stay: "<b>you</b>" becomes "byou/b". The
    // closing color tag after it is the game's own markup around the line.
    EXPECT_NE(Chat().ChatList().back().find("hello byou/b</color>"), std::string::npos) << Chat().ChatList().back();
    // The second value marks a quick message, so the first is a key and not typed text. It is seen
    // through the opponent's bubble, which BubbleTime(false) reads; true reads this player's.
    opponent.Send(Op::GetChatMessage, {{0, std::string("ID_NiceShot")}, {1, true}});
    ASSERT_TRUE(Until([&] { return Chat().BubbleTime(false) > 0.0f; }));

    // This player's typed line reaches the opponent; one typed at once after it is refused as a flood.
    Chat().ProcessChatInput("  well <i>played</i>\n");
    ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::GetChatMessage) == 1; }));
    // The outer spaces and the newline are trimmed and the brackets dropped, so "  well
    // <i>played</i>\n" leaves as "well iplayed/i".
    EXPECT_EQ(R::Value<std::string>(*opponent.Last(Rsp::GetChatMessage), 0), "well iplayed/i");
    EXPECT_EQ(R::Value<bool>(*opponent.Last(Rsp::GetChatMessage), 1), false);
    // Follows within a few steps of the line before, which is what makes it a flood. The refusal
    // shows as a line in this player's own log.
    Chat().ProcessChatInput("again");
    EXPECT_NE(Chat().ChatList().back().find(L("ID_DontFlood")), std::string::npos);
    EXPECT_EQ(Chat().PendingInput(), "again") << "the input keeps its text";

    // A quick message shows this player's bubble; a long line goes out as its first 150 characters.
    Chat().OnQuickChatItemClicked(0);
    // Gives the quick message time to go out before the long line follows it.
    Until([] { return false; }, 40);
    // Goes straight to the match commands and not through the chat input, so the cut to 150
    // characters is seen on the sending path itself.
    gm->Commands().SendChatMessage(std::string(151, 'a'), false);
    // Three messages have arrived by now: the typed line, the quick message and this one. The
    // refused "again" is not among them.
    ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::GetChatMessage) == 3; }));
    EXPECT_EQ(R::Value<std::string>(*opponent.Last(Rsp::GetChatMessage), 0), std::string(150, 'a'));
    EXPECT_GT(Chat().BubbleTime(true), 0.0f);

    // A silenced account sees its own line but sends nothing; an accepted offer leaves a pool game alone.
    gm->Web()->PlayerData->UserData->Silent = true;
    // Puts some steps between this typed line and the messages before it, since lines in quick
    // succession are refused.
    Until([] { return false; }, 40);
    Chat().ProcessChatInput("hello?");
    // The answer also serves as a marker: its sound tells that the opponent's message has come
    // through the link and been handled.
    opponent.Send(Op::GetMatchScoreOfferResponse, {{0, true}});
    Until([&] { return hub->LastSound() == SoundType::IngameMatchNotif; });
    // Further steps give a chat line that was wrongly sent time to arrive, so the unchanged count
    // of 3 below means something.
    Until([] { return false; }, 30);
    EXPECT_EQ(opponent.Count(Rsp::GetChatMessage), 3);
    EXPECT_NE(Chat().ChatList().back().find("hello?"), std::string::npos);
    EXPECT_EQ(gm->Players()->SetScore, 0);
}

// The game server's item update gives both match players their items; only an update that is not about
// charges takes a newly equipped cue stick, marks its model for rebuilding and loads it.
TEST_F(LiveInterfaceTest, AnItemUpdateTakesANewCueStickOnlyWhenItIsNotAChargeUpdate) {
    StartMatch();
    // One name fills the item name, the end of the description key and the picture name, so a cue
    // stick can be recognised by its name alone.
    const auto cue = [](const char* id, const char* name) {
        return QuendraNetwork::SessionUserItemData(Guid::Parse(id).value(), QuendraService::ItemClassType::CueStick,
                                                   name, "ID_Item_" + std::string(name), 40, 30, 30, 0, 0,
                                                   QuendraService::ShopItemType::Permanent, 1, true, name);
    };
    // The two seats get different amounts, 100 and 900, so the check for 900 also shows that the
    // opponent did not receive this player's record.
    const QuendraNetwork::SessionItemData own({cue("5a1c0001-0000-4000-8000-000000000001", "Hardwood")}, 100, 2);
    const QuendraNetwork::SessionItemData other({cue("5a1c0001-0000-4000-8000-000000000002", "AshStriker")}, 900, 7);
    PlayerData& session = *gm->Web()->PlayerData;
    ASSERT_TRUE(session.OpponentEquippedItemData);
    auto* models = gm->CueStick()->GetComponent<CueStickModelManager>();
    ASSERT_NE(models, nullptr);
    // Yields "none" when no cue stick or no item data is held, so the comparisons work whatever
    // the opponent starts with.
    const auto opponentCue = [&] {
        const auto& held = session.OpponentEquippedItemData->EquippedCueStick;
        return held && held->ItemData ? held->ItemData->Name : std::string("none");
    };
    const std::string before = opponentCue();
    // If the opponent already held this cue stick, the later check for it would pass without any
    // update.
    ASSERT_NE(before, "AshStriker");

    // Handed directly to the match network, so the outcome can be read at once without stepping
    // the engine or waiting for the server.
    V2MatchRig::Network(*gm).UpdateUserItems(own, other, true);
    EXPECT_EQ(gm->Players()->OtherPlayer()->Chips(), 900) << "the wallet follows at once";
    EXPECT_EQ(opponentCue(), before) << "a charge update leaves the cue sticks alone";
    EXPECT_FALSE(models->IsOpponentCuestickDirty);

    // The same two records again with only the flag changed, so whatever differs from the first
    // call comes from the flag.
    V2MatchRig::Network(*gm).UpdateUserItems(own, other, false);
    EXPECT_EQ(opponentCue(), "AshStriker");
    // Must hold before the next line reads the name through it.
    ASSERT_TRUE(session.OpponentEquippedItemData->EquippedCueStickModel);
    EXPECT_EQ(session.OpponentEquippedItemData->EquippedCueStickModel->Name, "AshStriker");
    EXPECT_TRUE(models->IsOpponentCuestickDirty);
    EXPECT_FALSE(V2MatchRig::Network(*gm).IsIgnoringItemTextureUpdate());
}

// The game server's item update is bounded on the way in: a bad item is left out and the rest taken, texts
// lose their control characters, and a record that contradicts itself changes nothing.
TEST_F(LiveInterfaceTest, AnItemUpdateLeavesOutBadItemsAndRefusesABrokenRecord) {
    using QuendraService::ItemClassType;
    using QuendraService::ShopItemType;
    using Item = QuendraNetwork::SessionUserItemData;
    StartMatch();
    V2KorvelPlayer& other = *gm->Players()->OtherPlayer();
    // Spin, time, amount and full charge count are given by each item; the other stats stay 0, so
    // a spoilt field stands out.
    const auto item = [](const char* id, ItemClassType cls, const char* name, int spin, int time, ShopItemType kind,
                         int amount, int full) {
        return Item(Guid::Parse(id).value(), cls, name, "ID_Item_" + std::string(name), 0, spin, 0, time, 0, kind,
                    amount, true, name, full);
    };
    const Item cue = item("5a1c0001-0000-4000-8000-000000000002", ItemClassType::CueStick, "AshStriker", 30, 0,
                          ShopItemType::Permanent, 1, 1);
    const Item watch = item("5a1c0005-0000-4000-8000-000000000001", ItemClassType::Watch, "TimeKeeper", 0, 30,
                            ShopItemType::Periodic, 1, 1);
    // The chalk holds 30 of 30 charges, which makes 31 the first amount above what it can hold.
    const Item chalk = item("5a1c0004-0000-4000-8000-000000000001", ItemClassType::Chalk, "BlueChalk", 20, 0,
                            ShopItemType::Charged, 30, 30);
    // The watch as the opponent's profile had it: a week's sale period and its expiry.
    QuendraService::ItemTypeData week;
    week.ShopItemType = ShopItemType::Periodic;
    // Seven days in seconds: 7 * 86400 = 604800. One of the spoilt items below uses the same
    // number as its time stat.
    week.ItemDuration = 604800;
    // The update record carries no expiry, so finding exactly this moment afterwards shows that it
    // was kept from the profile.
    const DateTime expiry = DateTime::UtcNow() + TimeSpan{TimeSpan::TicksPerDay};
    // Has to be in place before the first update, because the sale period and the expiry checked
    // later come from this profile entry. It also gives names() a list to read.
    other.KorvelUserData->UserItems = std::vector{QuendraService::UserItemData(
        QuendraService::ItemData(watch.ItemId, ItemClassType::Watch, "TimeKeeper", "", 0, 0, 0, 30, 0, "TimeKeeper",
                                 week, QuendraService::ItemRarityType::Undefined),
        expiry, 1, true, std::nullopt)};
    // Each update carries a new number of chips, which tells it from the one before. The ten
    // spoilt cases use 1001 to 1010 and the noisy chalk 1011, which is then the value the broken
    // records must leave alone.
    std::int64_t marker = 1000;
    // Sends an update of both seats through the game server; true once the match took it.
    const auto update = [&](std::vector<Item> items) {
        // The same record goes to both seats, so it does not matter which of them the game reads
        // as the opponent's.
        const QuendraNetwork::SessionItemData seat(std::move(items), ++marker, 0);
        {
            // The inner block releases the lock before the request is sent, since the server's
            // callback takes the same mutex to answer it.
            const std::lock_guard lock(scriptedMutex);
            scriptedItems = {seat, seat};
        }
        // The request names only the chalk. What comes back is decided by the scripted items and
        // not by this id.
        opponent.Send(Op::GetUpdateUserItems, {{0, R::ToValue(QuendraNetwork::ItemIdData({chalk.ItemId}))}});
        return Until([&] { return other.Chips() == marker; });
    };
    // Joins the names in the order the items are held, so one comparison covers which items were
    // taken, how many and in what order.
    const auto names = [&] {
        std::string list;
        for (const auto& owned : other.KorvelUserData->UserItems.value())
            list += (list.empty() ? "" : ",") + owned.ItemData->Name;
        return list;
    };

    // One way to make a good item bad, with the words that name the case when a check fails.
    struct Spoilt {
        const char* What;
        std::function<void(Item&)> Spoil;
    };
    // Each case alters a single field of a valid chalk, so a case that fails points to the one
    // bound that was not kept.
    const Spoilt cases[] = {
        {"no item id", [](Item& i) { i.ItemId = Guid{}; }},
        {"a class no item has", [](Item& i) { i.ItemClass = static_cast<ItemClassType>(6); }},
        {"a sale kind no item has", [](Item& i) { i.ShopItemType = static_cast<ShopItemType>(3); }},
        {"a stat above the scale", [](Item& i) { i.Spin = 101; }},
        {"a time stat the size of a sale period", [](Item& i) { i.Time = 604800; }},
        {"a negative stat", [](Item& i) { i.Power = -5; }},
        {"more charges than the chalk holds", [](Item& i) { i.Amount = 31; }},
        {"negative charges", [](Item& i) { i.Amount = -1; }},
        {"a name of 65 bytes", [](Item& i) { i.Name = std::string(65, 'n'); }},
        {"a picture name that is a path", [](Item& i) { i.ImageName = "../../Sounds/Cue"; }},
    };
    for (const Spoilt& c : cases) {
        // A fresh copy for each case keeps the spoilt fields from piling up.
        Item bad = chalk;
        c.Spoil(bad);
        // The bad item stands between two good ones, so the result shows that the reading goes on
        // after it and does not stop there.
        ASSERT_TRUE(update({cue, bad, watch})) << c.What;
        EXPECT_EQ(names(), "AshStriker,TimeKeeper") << c.What;
    }
    // The watch was sent last and is therefore at the back. The reference is used before the next
    // update, which replaces the list.
    const auto& kept = other.KorvelUserData->UserItems->back();
    // The raw stat of 30 is held in converted form, so the expected value goes through the same
    // conversion.
    EXPECT_EQ(other.PlayerItemStatData.Time, V2ItemStatData::GetStatCount(30));
    EXPECT_EQ(kept.ItemData->ItemType->ItemDuration, 604800) << "the time stat is no sale period";
    EXPECT_EQ(kept.ExpireTime, expiry);

    Item noisy = chalk;
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, "\x07Chalk" would swallow the C and give the byte 7C. The bell and escape bytes
    // are removed while the printable "[2J" remains, hence "BlueChalk[2J".
    noisy.Name =
        "Blue\x07"
        "Chalk\x1b[2J";
    noisy.Description = "ID_Item_\nBlueChalk";
    ASSERT_TRUE(update({cue, noisy}));
    EXPECT_EQ(names(), "AshStriker,BlueChalk[2J");
    EXPECT_EQ(other.KorvelUserData->UserItems->back().ItemData->Description, "ID_Item_BlueChalk");

    // Records that contradict themselves, as the session hands them on: nothing of either seat changes.
    const QuendraNetwork::SessionItemData good({cue}, 5, 5);
    // A negative value in either of the two amounts, two cue sticks for one seat, and a list one
    // item longer than the check allows.
    const QuendraNetwork::SessionItemData broken[] = {
        {{cue}, -1, 0},
        {{cue}, 0, -1},
        {{cue, item("5a1c0001-0000-4000-8000-000000000003", ItemClassType::CueStick, "MaplePro", 50, 10,
                    ShopItemType::Permanent, 1, 1)},
         0,
         0},
        {std::vector<Item>(V2SessionItemCheck::MaxItems + 1, chalk), 0, 0},
    };
    for (const auto& record : broken) {
        // Each broken record is tried in either seat beside a good one. Had the good half been
        // taken in the second call, the opponent would show 5 chips and not 1011.
        V2MatchRig::Network(*gm).UpdateUserItems(good, record, true);
        V2MatchRig::Network(*gm).UpdateUserItems(record, good, true);
        EXPECT_EQ(other.Chips(), marker) << record.ToString();
        EXPECT_EQ(names(), "AshStriker,BlueChalk[2J") << record.ToString();
    }
}

TEST_F(LiveInterfaceTest, TheOpponentsEndScoreOfferIsAnsweredThroughTheCaromPanel) {
    StartMatch(GameType::Carom);
    CaromMatchPanel* panel = hub->CaromPanel.Get();
    ASSERT_NE(panel, nullptr);
    // The score before any offer, so a change seen later comes from the offers made here.
    EXPECT_EQ(panel->EndScore(), 10);
    // A score of 0 or less, or above this match's highest offer, is no offer.
    for (const int bad : {0, -20, 141, 1 << 30}) {
        // Called directly on the match network, so a refused value can be checked at once, with no
        // message to wait for.
        V2MatchRig::Network(*gm).GetMatchScoreOffer(bad);
        EXPECT_FALSE(panel->ActiveOffer()) << bad;
    }
    // The explicit int32 fixes the type the value travels as, the same one that is read back from
    // this player's own offer further down.
    opponent.Send(Op::GetMatchScoreOffer, {{0, std::int32_t{40}}});
    ASSERT_TRUE(Until([&] { return panel->ActiveOffer(); }));
    EXPECT_TRUE(panel->IsVisible);
    EXPECT_FALSE(hub->HitPanel.MouseAimEnabled()) << "the panel keeps aiming off";
    // Accepting does two things: it answers the opponent with true and takes the offered 40 as the
    // score to play to.
    panel->OnOpponentOfferedAccepted();
    ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::GetMatchScoreOfferResponse) == 1; }));
    EXPECT_EQ(R::Value<bool>(*opponent.Last(Rsp::GetMatchScoreOfferResponse), 0), true);
    EXPECT_EQ(gm->Players()->SetScore, 40);

    // This player's offer, refused by the opponent: the score stays.
    panel->OnScoreOfferItemClicked(3);
    ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::GetMatchScoreOffer) == 1; }));
    // Entry 3 of the offer list goes out as its points, 80, and not as its index.
    EXPECT_EQ(R::Value<std::int32_t>(*opponent.Last(Rsp::GetMatchScoreOffer), 0), 80);
    opponent.Send(Op::GetMatchScoreOfferResponse, {{0, false}});
    // The sound tells that the refusal was handled, and the panel must have let go of the offer as
    // well.
    ASSERT_TRUE(Until([&] { return hub->LastSound() == SoundType::IngameMatchNotif && !panel->ActiveOffer(); }));
    // A few more steps, so that a score changed late by the refused offer would still be noticed.
    Until([] { return false; }, 20);
    EXPECT_EQ(gm->Players()->SetScore, 40);

    // The board's score goes to the game server, which takes a sane one and refuses a negative one.
    const int dropped = server->DroppedFrames();
    hub->UpdateCaromScore(3, 1, 2, 0, true, 2, 1);
    // Gives the frame time to reach the server. A refusal would show as a higher count of dropped
    // frames.
    Until([] { return false; }, 40);
    EXPECT_EQ(server->DroppedFrames(), dropped);
    hub->UpdateCaromScore(-1, 1, 0, 0, true, 2, 1);
    // Exactly one more dropped frame: the negative score, and nothing else, was refused.
    EXPECT_TRUE(Until([&] { return server->DroppedFrames() == dropped + 1; }));
}

TEST_F(LiveInterfaceTest, ACutLinkAsksThePlayerReconnectsAndTheBoxCloses) {
    StartMatch();
    // Cuts both players' links at the server, so the game sees a lost connection it did not ask
    // for.
    server->DropAllLinks();
    ASSERT_TRUE(Until([&] { return Box().IsShown() && hub->ConnectionDialogs.IsReconnectChoicePending(); }));
    EXPECT_EQ(Box().Current().Title, L("ID_ConnectionProblem"));
    EXPECT_EQ(Box().Current().Text, L("ID_ReconnectPlayer"));
    // The size is asserted before the buttons are read by index.
    ASSERT_EQ(Box().Current().Buttons.size(), 2u);
    EXPECT_EQ(Box().Current().Buttons[0].Name, L("ID_Reconnect"));
    EXPECT_TRUE(hub->ConnectionDialogs.IsWindowVisible());

    // Button 0 is the reconnect choice, as checked above. The box changes its text within this
    // call, without a step of the engine.
    Box().Press(0);
    EXPECT_EQ(Box().Current().Text, L("ID_ReconnectingTryPlayer"));
    ASSERT_EQ(Box().Current().Buttons.size(), 1u);
    EXPECT_EQ(Box().Current().Buttons[0].Name, L("ID_Disconnect"));
    const std::string back = Localization::Format(L("ID_ReconnectedToServerThisPlayer"), {"2"});
    // Gets twice the usual number of steps, since a whole new connection has to be made first.
    ASSERT_TRUE(Until([&] { return Box().Current().Text == back; }, 6000)) << Box().Current().Text;
    // The reconnect window is gone while the box still shows the good news; the box then closes by
    // itself, with no button pressed.
    EXPECT_FALSE(hub->ConnectionDialogs.IsWindowVisible());
    EXPECT_TRUE(Until([&] { return !Box().IsShown(); }));
}

TEST_F(LiveInterfaceTest, TheOpponentsDropBlocksUntilItIsBack) {
    StartMatch();
    // Taken from the start message while the match runs, because the rejoin has to name the
    // session it returns to.
    const int session =
        R::Record<QuendraNetwork::StartSettingsData>(*opponent.Last(Rsp::StartGameSession), 0)->SessionId;
    opponent.Peer.Disconnect();
    ASSERT_TRUE(Until([&] { return Box().IsShown(); }));
    EXPECT_EQ(Box().Current().Text, Localization::Format(L("ID_ReconnectOpponent"), {"45", "1"}));
    // There is nothing for this player to choose, unlike when its own link is cut: no buttons,
    // back input blocked, and no reconnect choice pending.
    EXPECT_TRUE(Box().Current().Buttons.empty());
    EXPECT_TRUE(Box().BlockBackInput);
    EXPECT_FALSE(hub->ConnectionDialogs.IsReconnectChoicePending());

    ASSERT_TRUE(opponent.Peer.Connect(options.GameServer, "QuendraGameServer1"));
    ASSERT_TRUE(Until([&] { return opponent.Peer.PeerState() == RealtimePeer::State::Connected; }));
    // The new link starts unauthenticated, so the token goes first and the request to rejoin after
    // it.
    opponent.Send(Op::Auth, {{0, serverOptions.ExpectedToken}});
    opponent.Send(Op::ReconnectToSession, {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData({}, "LivePlayer2"))},
                                           {1, std::int32_t{session}}});
    const std::string back = Localization::Format(L("ID_ReconnectedToServerOtherPlayer"), {"2"});
    ASSERT_TRUE(Until([&] { return Box().Current().Text == back; })) << Box().Current().Text;
    EXPECT_TRUE(Until([&] { return !Box().IsShown(); }));
}

// One game's rule records, as the rules hold them and as a rejoin carries them.
template <class Rules, class Record, class Reset>
struct RuleKind {
    // Returns the record by value, so a test can change its copy without touching the rules.
    Record (*Get)(Rules&);
    // Points to the member of the reset message that holds this game's record, which lets one
    // template read every game's message.
    std::optional<Record> Reset::*InReset;
    Rsp ResetCode;
    Op RuleDataOp;
    Op SyncTurnOp;
    // A change to the rule state that the rules take and report back as given.
    void (*Change)(Record&);
};

// Runs the same rejoin for each game type in the suite, on top of the live match fixture.
struct LiveRejoinTest : LiveInterfaceTest, ::testing::WithParamInterface<GameType> {
    // The record's rule fields alone: the state machine's ids and flags go on as each side's own, and the
    // ball snapshot is compared apart, entry by entry.
    template <class Record>
    static QuendraNetwork::SyncMismatchType RulesCompared(Record a, Record b) {
        // Both records are copies, so clearing the snapshot and levelling the fields here leaves
        // the caller's records as they were.
        a.SyncTurnData.reset();
        b.SyncTurnData.reset();
        // Copying a's value into b makes a field equal by force, which takes it out of the
        // comparison.
        b.CurrentState = a.CurrentState;
        b.PreviousState = a.PreviousState;
        b.SyncSent = a.SyncSent;
        // Not every game's record has this field. For those without it the branch is dropped when
        // the template is instantiated.
        if constexpr (requires { a.Reposition; }) b.Reposition = a.Reposition;
        return a.IsEqualTo(b);
    }
    // Uses the same raw client object again, so the messages it counted before the link was lost
    // stay counted. Callers therefore compare with an earlier count or wait for a kind of message
    // not yet received.
    void RejoinRaw(int session) {
        ASSERT_TRUE(opponent.Peer.Connect(options.GameServer, "QuendraGameServer1"));
        ASSERT_TRUE(Until([&] { return opponent.Peer.PeerState() == RealtimePeer::State::Connected; }));
        opponent.Send(Op::Auth, {{0, serverOptions.ExpectedToken}});
        opponent.Send(
            Op::ReconnectToSession,
            {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData({}, "LivePlayer2"))}, {1, std::int32_t{session}}});
    }

    // Either side of a rejoin takes the rule state of the side that stayed: the raw seat gets this game's
    // rules, turn and balls; then this game, rejoining, gets the raw seat's (changed) rule state.
    template <class Rules, class Record, class Reset>
    void RejoinBothWays(const RuleKind<Rules, Record, Reset>& kind) {
        StartMatch(GetParam());
        // Gives null when the loaded rules are of another game, which ends the test before
        // anything is read through the pointer.
        auto* rules = dynamic_cast<Rules*>(gm->Rules());
        ASSERT_NE(rules, nullptr);
        // Both sides agree on the racked table, and the first turn begins: its rule state stands until a shot.
        opponent.Send(kind.SyncTurnOp, {{0, R::ToValue(kind.Get(*rules))}});
        ASSERT_TRUE(Until([&] { return gm->States()->TurnNumber >= 1; }));
        const int session =
            R::Record<QuendraNetwork::StartSettingsData>(*opponent.Last(Rsp::StartGameSession), 0)->SessionId;

        opponent.Peer.Disconnect();
        ASSERT_TRUE(Until([&] { return Box().IsShown(); }));
        RejoinRaw(session);
        ASSERT_TRUE(Until([&] { return opponent.Count(kind.ResetCode) == 1; }));
        const auto reset = R::Record<Reset>(*opponent.Last(kind.ResetCode), 0);
        // Checked from left to right: the message was readable, it holds the shared part, and it
        // holds this game's record. All the reads below depend on it.
        ASSERT_TRUE(reset && reset->ResetSyncData && (*reset).*kind.InReset);
        const Record own = kind.Get(*rules);
        // Two steps in one expression: the member pointer picks the optional record out of the
        // message, and the outer star opens it.
        const Record& taken = *(*reset.*kind.InReset);
        EXPECT_EQ(RulesCompared(taken, own), QuendraNetwork::SyncMismatchType::OK);
        EXPECT_EQ(reset->ResetSyncData->CurrentPlayerID, gm->Players()->CurrentPlayer()->PlayerId());
        // The reset carries the player and the balls as separate fields. They are put together as
        // a turn snapshot so that the match's own comparison can go through the balls.
        EXPECT_EQ(QuendraNetwork::SyncTurnData(reset->ResetSyncData->CurrentPlayerID, reset->ResetSyncData->BallArray)
                      .IsEqualTo(gm->GetSyncTurnData()),
                  QuendraNetwork::SyncMismatchType::OK);
        EXPECT_EQ(R::Value<bool>(*opponent.Last(kind.ResetCode), 1), false) << "the state machine is not re-entered";

        // Now this game drops and comes back: the raw seat stayed and answers with its rule state.
        Record theirs = own;
        kind.Change(theirs);
        // The change must be one the comparison can see. Otherwise the last wait would hold at
        // once, before the game had received anything.
        ASSERT_NE(RulesCompared(theirs, own), QuendraNetwork::SyncMismatchType::OK);
        server->DropAllLinks();
        // The server cut both links. The raw client has to notice its own loss first, or the wait
        // for Connected in RejoinRaw could be met by the old link.
        ASSERT_TRUE(Until([&] { return opponent.Peer.PeerState() != RealtimePeer::State::Connected; }));
        // The start message from the beginning of the match is still counted, so the rejoin is
        // recognised by the count going up.
        const int starts = opponent.Count(Rsp::StartGameSession);
        // The raw seat comes back before the game does, which makes it the side that stayed when
        // the game rejoins and rule data is asked for.
        RejoinRaw(session);
        ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::StartGameSession) > starts; }));
        ASSERT_TRUE(Until([&] { return Box().IsShown() && hub->ConnectionDialogs.IsReconnectChoicePending(); }));
        Box().Press(0);
        ASSERT_TRUE(Until([&] { return opponent.Count(Rsp::RequestResetSyncDataClient) == 1; }, 6000));
        // The flag from the request is sent back with the answer. If it cannot be read, true is
        // used.
        const bool fullSync = R::Value<bool>(*opponent.Last(Rsp::RequestResetSyncDataClient), 0).value_or(true);
        opponent.Send(kind.RuleDataOp, {{0, R::ToValue(theirs)}, {1, fullSync}});
        // The rules are read anew on each step, so the wait ends when the game itself reports the
        // changed state and not merely when a message has arrived.
        EXPECT_TRUE(Until([&] {
            return RulesCompared(kind.Get(*rules), theirs) == QuendraNetwork::SyncMismatchType::OK;
        })) << "the rejoined side did not take the other side's rule state";
    }
};

TEST_P(LiveRejoinTest, TheRejoinedSideTakesTheRuleStateOfTheSideThatStayed) {
    using namespace QuendraNetwork;
    // Each case names the game's types and codes at compile time, so the template runs with the
    // right rules class and messages.
    switch (GetParam()) {
    case GameType::EightBall:
        return RejoinBothWays(RuleKind<V2EightBallRules, EightBallRuleData, EightBallSyncData>{
            [](V2EightBallRules& r) { return r.GetEightBallRuleData(); }, &EightBallSyncData::EightBallRuleData,
            Rsp::ResetEightBallSyncData, Op::GetEightBallRuleData, Op::GetEightBallSyncTurn,
            [](EightBallRuleData& r) {
                r.FirstBallHitType = EightBallType::Stripes;
                r.CanHitBall8 = true;
            }});
    case GameType::NineBall:
        // The lowest ball is the 4: the 1 to the 3 have gone.
        return RejoinBothWays(RuleKind<V2NineBallRules, NineBallRuleData, NineBallSyncData>{
            [](V2NineBallRules& r) { return r.GetNineBallRuleData(); }, &NineBallSyncData::NineBallRuleData,
            Rsp::ResetNineBallSyncData, Op::GetNineBallRuleData, Op::GetNineBallSyncTurn,
            [](NineBallRuleData& r) {
                // The three fields are changed together to keep the record consistent: the balls
                // on the table start at 4, the balls 1 to 3 count as pocketed, and the lowest is
                // 4.
                std::erase_if(r.BallsOnTable, [](int ball) { return ball < 4; });
                r.PocketedBalls = {1, 2, 3};
                r.LowestBallNumber = 4;
            }});
    case GameType::Snooker:
        // A red went down: a colour is on.
        return RejoinBothWays(RuleKind<V2SnookerRules, SnookerRuleData, SnookerSyncData>{
            [](V2SnookerRules& r) { return r.GetSnookerRuleData(); }, &SnookerSyncData::SnookerRuleData,
            Rsp::ResetSnookerSyncData, Op::GetSnookerRuleData, Op::GetSnookerSyncTurn,
            [](SnookerRuleData& r) {
                // The turn, the point for the red and the six colours that may now be hit belong
                // together and describe one and the same moment.
                r.ColoredTurn = true;
                r.Point = 1;
                r.BallOnTypes = {SnookerBallType::Yellow, SnookerBallType::Green, SnookerBallType::Brown,
                                 SnookerBallType::Blue,   SnookerBallType::Pink,  SnookerBallType::Black};
            }});
    // Serves both Carom and ThreeCushion, which share the same rules class and record.
    default:
        // A scoring shot off two cushions.
        return RejoinBothWays(RuleKind<V2CaromRules, CaromRuleData, CaromSyncData>{
            [](V2CaromRules& r) { return r.GetCaromRuleData(); }, &CaromSyncData::CaromRuleData,
            Rsp::ResetCaromSyncData, Op::GetCaromRuleData, Op::GetCaromSyncTurn,
            [](CaromRuleData& r) {
                r.Scored = true;
                r.HitRedBall = true;
                r.RailHits = 2;
            }});
    }
}

// The last argument makes the game's name the end of each test's name, so a failure shows which
// game it was.
INSTANTIATE_TEST_SUITE_P(EveryGame, LiveRejoinTest,
                         ::testing::Values(GameType::EightBall, GameType::NineBall, GameType::Snooker, GameType::Carom,
                                           GameType::ThreeCushion),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Asked for rule data the match cannot give (the game's rules are not the ones loaded), the game says so in its
// log and sends nothing: the rejoined side is not reset from a record of another game.
TEST_F(LiveInterfaceTest, ARuleDataRequestWithoutTheGamesRulesIsAnsweredWithNothing) {
    StartMatch(GameType::EightBall);
    const int session =
        R::Record<QuendraNetwork::StartSettingsData>(*opponent.Last(Rsp::StartGameSession), 0)->SessionId;
    // Capturing starts after the match has begun, so a line found below was logged from here on.
    ConsoleCapture log;
    // Only the game type is switched; the eight ball rules stay loaded. The rejoin then asks for
    // nine ball data that these rules cannot give.
    V2MatchRig::SetGameType(*gm, GameType::NineBall);
    opponent.Peer.Disconnect();
    ASSERT_TRUE(Until([&] { return Box().IsShown(); }));
    ASSERT_TRUE(opponent.Peer.Connect(options.GameServer, "QuendraGameServer1"));
    ASSERT_TRUE(Until([&] { return opponent.Peer.PeerState() == RealtimePeer::State::Connected; }));
    opponent.Send(Op::Auth, {{0, serverOptions.ExpectedToken}});
    opponent.Send(Op::ReconnectToSession, {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData({}, "LivePlayer2"))},
                                           {1, std::int32_t{session}}});
    ASSERT_TRUE(Until([&] { return log.Has("SendGameRuleData: the rules of NineBall are not loaded"); }));
    // Puts back the type that fits the loaded rules before the match is stepped any further.
    V2MatchRig::SetGameType(*gm, GameType::EightBall);
    Until([] { return false; }, 40);
    // Neither game's reset may arrive: not the one asked for, and not one made from the rules that
    // happen to be loaded.
    EXPECT_EQ(opponent.Count(Rsp::ResetNineBallSyncData) + opponent.Count(Rsp::ResetEightBallSyncData), 0);
    EXPECT_EQ(server->DroppedFrames(), 0);
}

TEST_F(LiveInterfaceTest, ADialThatIsNeverAnsweredEndsInAClearMessage) {
    // A listener that takes the connection and never says a word.
    boost::asio::io_context io;
    // Port 0 lets the system choose a free port. The system itself completes the connection for a
    // listening socket, so the dial succeeds although nothing here accepts it or answers.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    options.GameServer = "127.0.0.1:" + std::to_string(silent.local_endpoint().port());
    // Launched directly and not through StartMatch, which would wait for a join that cannot happen
    // here.
    LocalMatchLauncher::Launch(options);
    ASSERT_TRUE(Until([&] { return Manager() && gm->Interface() && gm->Session(); }));
    hub = gm->Interface().Get();
    // The timeout runs in game time, so dividing it by the fixed step gives the steps it takes;
    // 600 more leave room for the message to appear.
    const int limit = static_cast<int>(V2MultiSessionClient::ConnectTimeout / PhysicsSettings::kFixedStep) + 600;
    ASSERT_TRUE(Until([&] { return Box().IsShown(); }, limit));
    EXPECT_TRUE(gm->Session()->ConnectTimedOut());
    EXPECT_TRUE(gm->Session()->IsSessionOver());
    EXPECT_EQ(Box().Current().Title, L("ID_Cant_Connect_Server"));
    EXPECT_EQ(Box().Current().Text, L("ID_MayReturnLobby"));
    EXPECT_FALSE(gm->IsStarted());
}

// Needs no match or server, so it stands outside the fixture and calls the cutting function
// directly.
TEST(LiveChatTextTest, ALineIsCutAtItsCharactersNotItsBytes) {
    // One character of two bytes in UTF-8. The line of 151 such characters is 302 bytes long and
    // must come out as 150 characters, which are 300 bytes; a cut at byte 150 would leave only 75
    // of them.
    const std::string e = "\xC3\xA9";
    std::string long1, cut1;
    for (int i = 0; i < 151; ++i) long1 += e;
    for (int i = 0; i < 150; ++i) cut1 += e;
    // The cases sit at the edge of the limit: 150 characters pass unchanged, 151 lose one, and an
    // empty line stays empty.
    const struct {
        std::string Text, Sent;
    } cases[] = {{std::string(150, 'a'), std::string(150, 'a')},
                 {std::string(151, 'a'), std::string(150, 'a')},
                 {long1, cut1},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(V2MatchNetwork::FirstCharacters(c.Text, 150), c.Sent);
}

} // namespace
} // namespace Quendra
