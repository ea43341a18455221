/*
 * Plays whole matches without a table and checks turns, fouls, timeouts, message boxes, stored
 * results, adverts, analytics and item charges. A test may add a web connection, then calls Build,
 * which makes a user and a match record and starts the scene; after that it reports shots and
 * rests as the balls would, or calls the match's network, command and result parts directly.
 * Settings, localization, analytics and the offline flag are shared by the whole process, so the
 * fixture or the test resets them or compares against a count taken beforehand. Posts to the
 * server fail here, which is how the fallback paths are reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include "tableless_match.h"
#include "inventory/ingame_recharge_manager.h"
#include "lobby/popup_queue_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_match_network.h"
#include "match/v2_match_results.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "frame/localization/localization.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "realtime/v2_multi_session_client.h"
#include "table/cross_platform_input.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/services/advert_network.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "records/realtime/hit_ball_data.h"
#include "services/interstitial_ad_manager.h"
#include "services/quendra_google_analytics.h"
#include "web/player_data.h"
#include "records/web/charge_amount_request.h"
#include "records/web/match_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "web/web_api_connection.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;
// Names for the numbers that CurrentState returns under the eight-ball rules, unscoped so that
// they compare directly with an int. The values have to stay equal to the state ids of those
// rules.
enum StateId { Start = 0, BreakRep = 1, Break = 2, Play = 3, FoulRep = 4, Over = 5 };

// A match scene without a table: the ball events are reported as the ball bodies would. Its texts are
// the bare keys, whatever language an earlier test in the process loaded.
struct MatchFixture : ::testing::Test, Testing::TablelessMatch {
    // Null unless AddWebConnection ran before Build; Build then starts the match without a session
    // model.
    WebApiConnection* web = nullptr;

    MatchFixture() { Localization::Unload(); }
    // Undoes what outlives a test in this process. A stored defeat, for example, is never
    // overwritten by a later one, so one left behind would make the next test read the wrong
    // record.
    ~MatchFixture() override {
        Localization::Unload();
        WebApiConnection::IsOfflineModeEnabled = false;
        SettingsStore::Shared().DeleteKey(UnresolvedHttpRequestManager::UnresolvedRankedVersusAIKey);
        SettingsStore::Shared().DeleteKey(UnresolvedHttpRequestManager::SpentItemChargesKey);
        SettingsStore::Shared().DeleteKey(UI::PopupQueueManager::PopupQueuePrefsKey);
    }
    // A "WebConnection" with the session model and its services, as the loading scene leaves it (no hosts
    // configured).
    void AddWebConnection(bool opponentFromDatabase) {
        GameObject* object = GameObject::Create("WebConnection");
        web = object->AddComponent<WebApiConnection>();
        web->IsAIOpponentFromDatabase = opponentFromDatabase;
        // Build writes the user and the match into this object whenever web is set, so it has to
        // exist by then.
        web->PlayerData = std::make_shared<PlayerData>();
        web->PopupQueueManager = std::make_shared<UI::PopupQueueManager>(web);
        web->InterstitialAdManager = Ref<InterstitialAdManager>(object->AddComponent<InterstitialAdManager>());
        web->InterstitialAdManager->Initialize(web);
    }
    void Build(MatchType type, QuendraService::GameType game = QuendraService::GameType::EightBall,
               QuendraService::Bet bet = QuendraService::Bet::Casual) {
        auto user = std::make_shared<QuendraService::UserData>();
        // The id becomes the tail of per-user settings keys, as in UserWonTheRankedMatchme;
        // changing it here means changing those keys in the tests.
        user->UserId = "me";
        user->Name = "Me";
        user->XP = 5000;
        auto match = std::make_shared<QuendraService::MatchData>(user, nullptr, "", 0, "", "", game, type, bet,
                                                                 Guid::NewGuid(), 0, false);
        // The session model gets the same user and match objects as the scene, not copies. Tests
        // rely on this when they add tournament progress or items through web after the match has
        // been built.
        if (web) {
            web->PlayerData->UserData = user;
            web->PlayerData->MatchData = match;
        }
        BuildScene(match, web);
    }
    std::string Header() const { return gm->Interface()->CenterMessage->Current().Header; }
};

TEST_F(MatchFixture, HotseatMatchFromBreakToGameOver) {
    CrossPlatformInput::DisableInput(); // the start switches input back on
    Build(MatchType::Hotseat);
    ASSERT_TRUE(gm->IsStarted());
    EXPECT_TRUE(CrossPlatformInput::IsGameplayInputEnabled());
    ASSERT_TRUE(gm->Is(V2MatchKind::Hotseat));
    auto players = gm->Players();
    // Both seats of a hot-seat match carry the same player id, so an id cannot tell them apart.
    // The checks below therefore compare player pointers.
    EXPECT_EQ(players->ThisPlayer()->PlayerId(), players->OtherPlayer()->PlayerId());
    EXPECT_NE(players->ThisPlayer()->KorvelUserData, players->OtherPlayer()->KorvelUserData);
    EXPECT_EQ(States().CurrentState(), Start);
    Rest(); // opening snapshot approved at once
    EXPECT_EQ(States().CurrentState(), BreakRep);
    EXPECT_EQ(States().TurnNumber, 1);
    const auto breaker = players->CurrentPlayer();
    PlaceCueBall();
    EXPECT_EQ(States().CurrentState(), Break);
    EXPECT_TRUE(gm->IsCueEnabled());
    // The first list holds the balls the cue ball touches, the second those that are pocketed:
    // here ball 1 is struck and ball 3 drops.
    Shot({1}, {3}); // breaker pots a solid: keeps the table, stays open
    EXPECT_EQ(States().CurrentState(), Play);
    EXPECT_EQ(players->CurrentPlayer(), breaker);
    Shot({2}, {2}); // open table: solids decided
    EXPECT_EQ(breaker->PocketedBallType, QuendraNetwork::EightBallType::Solids);
    Shot({9}, {}); // wrong group: foul, ball in hand for the other seat
    EXPECT_EQ(States().CurrentState(), FoulRep);
    EXPECT_NE(players->CurrentPlayer(), breaker);
    PlaceCueBall();
    EXPECT_EQ(States().CurrentState(), Play);
    Shot({9}, {}); // no pot, no cushion: the turn goes back
    EXPECT_EQ(players->CurrentPlayer(), breaker);
    // Balls 3 and 2 are already down, so pocketing 1, 4, 5, 6 and 7 clears the solids 1 to 7. The
    // 8 has to wait for a shot of its own, because the group must be cleared when the turn starts.
    Shot({1}, {1, 4, 5, 6, 7});
    Shot({8}, {8}); // group cleared at turn start: legal 8 wins
    EXPECT_EQ(States().CurrentState(), Over);
    EXPECT_TRUE(gm->IsOver());
    EXPECT_EQ(breaker->PlayerGameResult, PGR::Win);
    ASSERT_TRUE(ui->MatchEnd.GameOverWindow().has_value()); // hot-seat: built locally
    EXPECT_EQ(ui->MatchEnd.GameOverWindow()->Result, players->GameResult());
    // Game over stops the table's controls but leaves the panels working.
    EXPECT_FALSE(CrossPlatformInput::IsGameplayInputEnabled());
    EXPECT_TRUE(CrossPlatformInput::IsInputEnabled());
}

TEST_F(MatchFixture, RunOutsHandBallInHandToTheOtherSeat) {
    Build(MatchType::Hotseat);
    Rest();
    const auto first = gm->Players()->CurrentPlayer();
    V2MatchRig::Network(*gm).TurnTimerRunout(States().TurnNumber + 5); // an older or other turn: ignored
    EXPECT_EQ(States().CurrentState(), BreakRep);
    // With the ball in hand before the break, an expiry leaves the state as it is and changes the
    // seat, so the player has to be checked as well as the state.
    V2MatchRig::Network(*gm).TurnTimerRunout(States().TurnNumber);
    EXPECT_EQ(States().CurrentState(), BreakRep);
    EXPECT_NE(gm->Players()->CurrentPlayer(), first);
    PlaceCueBall();
    // The second seat breaks and pots ball 3, which keeps it at the table. The expiry that follows
    // therefore has to bring the turn back to the first seat.
    Shot({1}, {3});
    V2MatchRig::Network(*gm).TurnTimerRunout(States().TurnNumber); // during play: other seat, anywhere
    EXPECT_EQ(States().CurrentState(), FoulRep);
    EXPECT_EQ(gm->Players()->CurrentPlayer(), first);
    V2MatchRig::Network(*gm).TurnSkipped(States().TurnNumber); // eight-ball refuses a skip
    EXPECT_EQ(States().CurrentState(), FoulRep);
}

TEST_F(MatchFixture, ThreeOwnExpiriesLoseAgainstADatabaseOpponent) {
    Build(MatchType::VersusAI);
    Rest();
    // Seat of this device on turn: the inactivity counter grows.
    while (!gm->Players()->IsItMyTurn()) gm->Players()->PassTurn();
    ASSERT_EQ(V2MatchRig::Network(*gm).TimeExpiredCount(), 0);
    V2MatchRig::Network(*gm).CheckTimeExpire();
    EXPECT_EQ(V2MatchRig::Network(*gm).TimeExpiredCount(), 1);
    // The second expiry of this device's own seat takes the count from 1 to 2 and brings up the
    // warning.
    V2MatchRig::Network(*gm).CheckTimeExpire();
    EXPECT_EQ(Header(), "ID_InactiveWarning");
    gm->Players()->PassTurn();
    V2MatchRig::Network(*gm).CheckTimeExpire(); // the opponent's expiry repeats the warning, without counting
    EXPECT_EQ(V2MatchRig::Network(*gm).TimeExpiredCount(), 2);
    // Takes the counter straight to its limit, so the header for too many inactive rounds appears
    // without playing further expiries.
    V2MatchRig::Network(*gm).MaximizeTimeExpiredCount();
    EXPECT_EQ(Header(), "ID_InactiveRounds");
}

TEST_F(MatchFixture, SkipAndConcedeFollowTheGameType) {
    Build(MatchType::Hotseat);
    Rest();
    PlaceCueBall();
    ASSERT_TRUE(gm->IsCueEnabled());
    const auto onTurn = gm->Players()->CurrentPlayer();
    const int state = States().CurrentState();
    gm->Commands().SendSkipTurn(); // hot-seat: taken at once; eight-ball has no skip, the turn stays
    EXPECT_FALSE(V2MatchRig::Network(*gm).IsTurnSkipped());
    // Sending the request already takes away the cue and the interaction of the hit panel,
    // although the rules then leave the state and the player on turn unchanged.
    EXPECT_FALSE(gm->IsCueEnabled());
    EXPECT_FALSE(ui->HitPanel.Interaction());
    EXPECT_EQ(States().CurrentState(), state);
    EXPECT_EQ(gm->Players()->CurrentPlayer(), onTurn);
    gm->Turns().GetEnableConcede();
    EXPECT_FALSE(ui->TurnButtons.ConcedeShown()) << "only snooker can be conceded";
    // The game type is switched on the running match, so nothing but the game differs between the
    // two answers; the button is brought up to date by asking again.
    V2MatchRig::SetGameType(*gm, QuendraService::GameType::Snooker);
    gm->Turns().GetEnableConcede();
    EXPECT_TRUE(ui->TurnButtons.ConcedeShown());
}

TEST_F(MatchFixture, GameOverRoutingPerMatchType) {
    Build(MatchType::VersusAI);
    Rest();
    // No ball is played in this test, so both results are set by hand before the report; the local
    // record is then expected to show the win of this device's player.
    gm->Players()->ThisPlayer()->PlayerGameResult = PGR::Win;
    gm->Players()->OtherPlayer()->PlayerGameResult = PGR::Lost;
    // No web connection in this scene: the match still ends, with the local record.
    gm->Commands().ReportGameResult();
    ASSERT_TRUE(ui->MatchEnd.GameOverWindow().has_value());
    EXPECT_TRUE(ui->MatchEnd.GameOverWindow()->Win);
    EXPECT_EQ(States().CurrentState(), Over);
    EXPECT_TRUE(States().IsGameOver);
}

TEST_F(MatchFixture, ServerMatchWaitsForTheServersGameOver) {
    // A Normal match needs a session, so here it neither starts nor creates players. Later tests
    // that build one work through the results part and must not use Players().
    Build(MatchType::Normal);
    EXPECT_FALSE(gm->IsStarted()); // no session could be opened
    EXPECT_EQ(gm->Players(), nullptr);
}

TEST_F(MatchFixture, OpponentWhoNeverArrivedOffersANewOpponentOnlyInCasualPool) {
    using G = QuendraService::GameType;
    using B = QuendraService::Bet;
    struct Case {
        MatchType type;
        G game;
        B bet;
        bool confirm;
    };
    // A new opponent is offered for a Normal, Casual match of eight-ball or nine-ball. Each
    // refusing row differs from the first row in one field: the bet, the game or the match type.
    const Case cases[] = {
        {MatchType::Normal, G::EightBall, B::Casual, true},    {MatchType::Normal, G::NineBall, B::Casual, true},
        {MatchType::Normal, G::EightBall, B::Ranked, false},   {MatchType::Normal, G::Snooker, B::Casual, false},
        {MatchType::Friendly, G::EightBall, B::Casual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.game) * 10 + static_cast<int>(c.bet));
        // Every case builds a new scene, so gm, ui and the message box have to be read again after
        // this call and not kept from the case before.
        Build(c.type, c.game, c.bet);
        V2MatchRig::Results(*gm).ShowSessionTimeOut();
        EXPECT_EQ(Header(), "ID_OpponentTimeout");
        const IngameMessageBox& box = *ui->MessageBox;
        ASSERT_TRUE(box.IsShown());
        EXPECT_EQ(box.Current().Title, "ID_SessionTimeout");
        EXPECT_FALSE(box.Current().CloseButton);
        if (c.confirm) {
            EXPECT_EQ(box.Current().Text, "ID_OpponentNotShowup");
            ASSERT_EQ(box.Current().Buttons.size(), 2u);
            EXPECT_EQ(box.Current().Buttons[0].Name, "ID_ReturnToLobby");
            EXPECT_EQ(box.Current().Buttons[0].ColorType, ButtonType::Blue);
            EXPECT_EQ(box.Current().Buttons[1].Name, "ID_NewOpponent");
            EXPECT_EQ(box.Current().Buttons[1].ColorType, ButtonType::Yellow);
        } else {
            EXPECT_EQ(box.Current().Text, "ID_OpponentNotShowupNew");
            ASSERT_EQ(box.Current().Buttons.size(), 1u);
            EXPECT_EQ(box.Current().Buttons[0].Name, "ID_Ok");
        }
        // Button 0 is the way out in both layouts, whether the box offers one button or two.
        ui->MessageBox->Press(0); // back to the lobby: the box hides
        EXPECT_FALSE(box.IsShown());
    }
    // Once the match runs the notice is ignored.
    Build(MatchType::Hotseat);
    V2MatchRig::Results(*gm).ShowSessionTimeOut();
    EXPECT_FALSE(ui->MessageBox->IsShown());
}

TEST_F(MatchFixture, TheStoredDefeatStaysUntilTheServerHasTheResult) {
    // The connection has to exist before Build, which hands it to the scene. The record is written
    // as soon as play starts, so a match that breaks off already counts as a defeat.
    AddWebConnection(true);
    const std::string key = UnresolvedHttpRequestManager::UnresolvedRankedVersusAIKey;
    Build(MatchType::VersusAI);
    ASSERT_TRUE(SettingsStore::Shared().HasKey(key)) << "written when play starts";
    const std::string stored = SettingsStore::Shared().GetString(key);
    EXPECT_NE(stored.find("\"NormalFinished\":false"), std::string::npos);
    // Leaving early posts a quit; the post fails here (no web interface configured), so the defeat stays.
    gm->Commands().SendRankedVersusAIQuit();
    // A few frames give the failed post time to come back; the key has to outlast that answer too,
    // not just the call.
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(SettingsStore::Shared().HasKey(key));
    // The settled result fails too: the match still ends, with the local record, and the defeat stays.
    Rest();
    // The result is now a win, the opposite of what is stored. Comparing the whole text at the
    // end, not just the key, shows that the win did not replace the record.
    gm->Players()->ThisPlayer()->PlayerGameResult = PGR::Win;
    gm->Commands().ReportGameResult();
    for (int i = 0; i < 3 && !gm->IsOver(); ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(gm->IsOver());
    ASSERT_TRUE(ui->MatchEnd.GameOverWindow().has_value());
    EXPECT_TRUE(ui->MatchEnd.GameOverWindow()->Win);
    EXPECT_EQ(SettingsStore::Shared().GetString(key), stored) << "an earlier stored defeat is never overwritten";
}

TEST_F(MatchFixture, RankedTournamentResultQueuesTheRoundPopupOnAWinAndIsReportedEitherWay) {
    AddWebConnection(false);
    SettingsStore& store = SettingsStore::Shared();
    QuendraGoogleAnalytics* analytics = QuendraGoogleAnalytics::Instance();
    analytics->Initialize("1800", "mobile-id", "web-id", "bundle", "1.34", "Quendra", "");
    struct Case {
        QuendraService::Bet bet;
        bool progress;
        bool win;
        bool stored;
        const char* action; // analytics action, or none
    };
    // The popup and the stored flag need a ranked bet, tournament progress and a win together. The
    // analytics action needs the first two and differs by result, so the lost match in the second
    // row is reported but queues nothing.
    const Case cases[] = {
        {QuendraService::Bet::Ranked, true, true, true, "Round4Won"},
        {QuendraService::Bet::Ranked, true, false, false, "Round4Lose"},
        {QuendraService::Bet::Ranked, false, true, false, nullptr},
        {QuendraService::Bet::Casual, true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bet) * 100 + c.progress * 10 + c.win);
        // The first row leaves a flag, a saved queue and a queued popup behind. Without this
        // clearing, the rows that expect none of them would fail.
        store.DeleteKey("UserWonTheRankedMatchme");
        store.DeleteKey(UI::PopupQueueManager::PopupQueuePrefsKey);
        web->PopupQueueManager->PopupQueue.clear();
        // The tracker is shared and its list grows from case to case, so the checks compare with
        // this count and not with zero.
        const std::size_t eventsBefore = analytics->Tracker().Events().size();
        Build(MatchType::Normal, QuendraService::GameType::EightBall, c.bet);
        // Progress is added after Build because Build replaces the user with a new one that has
        // none.
        if (c.progress) {
            QuendraService::UserTournamentProgressData progress;
            progress.GameType = QuendraService::GameType::EightBall;
            // The tier is reported counted from one and the round as it stands: index 2 becomes
            // the label Tier 3, while index 4 becomes Round4Won or Round4Lose.
            progress.CurrentTierIndex = 2;
            progress.CurrentRoundIndex = 4;
            web->PlayerData->UserData->UserTournamentProgressList = std::vector{progress};
        }
        QuendraNetwork::V2GameOverData record;
        record.Win = c.win;
        V2MatchRig::Results(*gm).GameOver(record);
        EXPECT_EQ(ui->LastSound(), c.win ? SoundType::YouWonMatch : SoundType::Lose)
            << "a win plays Win, then YouWonMatch";
        EXPECT_EQ(store.GetInt("UserWonTheRankedMatchme", 0) == 1, c.stored);
        const auto& queue = web->PopupQueueManager->PopupQueue;
        EXPECT_EQ(queue.size(), c.stored ? 1u : 0u);
        EXPECT_EQ(store.HasKey(UI::PopupQueueManager::PopupQueuePrefsKey), c.stored);
        const auto& events = analytics->Tracker().Events();
        // An ASSERT, because back() below would otherwise read an event of an earlier case, or an
        // empty list.
        ASSERT_EQ(events.size(), eventsBefore + (c.action ? 1 : 0));
        if (c.action) {
            EXPECT_EQ(events.back().Category, "RankedBetSystem");
            EXPECT_EQ(events.back().Action, c.action);
            EXPECT_EQ(events.back().Label, "Tier 3");
            EXPECT_EQ(events.back().Value, 1);
        }
        // The LastWon values are written by the winning row and the loop does not clear them, so
        // reading them in a later row would prove nothing.
        if (!c.stored) continue;
        EXPECT_EQ(queue.front().PanelType, PanelType::RoundUnlockedAndChampionPanel);
        EXPECT_EQ(store.GetInt("LastWonRoundIndexme"), 4);
        EXPECT_EQ(store.GetInt("LastWonTierIndexme"), 2);
        EXPECT_EQ(store.GetString("LastWonGameTypeme"), "EightBall");
    }
}

TEST_F(MatchFixture, GameOverAsksForOneInterstitialAndNothingOffline) {
    AddWebConnection(false);
    QuendraGoogleAnalytics* analytics = QuendraGoogleAnalytics::Instance();
    analytics->Initialize("1800", "mobile-id", "web-id", "bundle", "1.34", "Quendra", "");
    const AdvertNetwork& adverts = AdvertNetwork::Shared();
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        // The flag is static, so it is set before the match is built and reset by the fixture's
        // destructor. The online pass runs first and shows that the same record does ask for an
        // advert, queue a popup and send an event.
        WebApiConnection::IsOfflineModeEnabled = offline;
        web->PopupQueueManager->PopupQueue.clear();
        Build(MatchType::Normal, QuendraService::GameType::EightBall, QuendraService::Bet::Ranked);
        QuendraService::UserTournamentProgressData progress;
        progress.GameType = QuendraService::GameType::EightBall;
        // Without progress for this game type no popup or event would be expected even online, and
        // the offline pass would prove nothing.
        web->PlayerData->UserData->UserTournamentProgressList = std::vector{progress};
        const int loadsBefore = adverts.InterstitialLoadRequests();
        const std::size_t eventsBefore = analytics->Tracker().Events().size();
        QuendraNetwork::V2GameOverData record;
        record.Win = true;
        V2MatchRig::Results(*gm).GameOver(record);
        V2MatchRig::Results(*gm).GameOver(record); // a second game-over record asks for no second advert
        EXPECT_EQ(adverts.InterstitialLoadRequests(), loadsBefore + (offline ? 0 : 1));
        EXPECT_EQ(V2MatchRig::Results(*gm).IsInterstitialRequested(), !offline);
        EXPECT_EQ(web->PopupQueueManager->PopupQueue.empty(), offline);
        EXPECT_EQ(analytics->Tracker().Events().size() == eventsBefore, offline);
        EXPECT_TRUE(gm->IsOver());
    }
}

TEST_F(MatchFixture, OwnShotsSpendChargesAgainstADatabaseOpponentAndMatchEndReportsThem) {
    AddWebConnection(true);
    Build(MatchType::VersusAI);
    QuendraService::ItemTypeData charged;
    charged.ShopItemType = QuendraService::ShopItemType::Charged;
    charged.ItemValue = 50;
    const Guid id = Guid::NewGuid();
    web->PlayerData->UserData->UserItems->emplace_back(
        QuendraService::ItemData(id, QuendraService::ItemClassType::Chalk, "Chalk", "ID_Chalk", 0, 0, 0, 0, 0, "chalk",
                                 charged, QuendraService::ItemRarityType::Undefined),
        std::nullopt, 5, true, std::nullopt);
    // A reference into the user's own list, not a copy, so the amounts checked below are the live
    // ones.
    const QuendraService::UserItemData& chalk = web->PlayerData->UserData->UserItems->back();
    ASSERT_TRUE(gm->ItemCharges());
    const QuendraNetwork::HitBallData shot(0, 0, 1, 0, 0, 0, 0.5f);
    // The player's own shot takes the amount from 5 to 4. The counter has to agree, so one spent
    // charge is expected under this id further down.
    gm->Commands().HitCueBall(shot);
    EXPECT_EQ(chalk.Amount, 4);
    Rest();
    gm->Commands().ApplyHitCueBall(shot); // the computer's shot spends nothing
    EXPECT_EQ(chalk.Amount, 4);
    EXPECT_EQ(IngameRechargeManager::Of(gm)->SpentItemCharges().at(id), 1);

    // Settling the match reports the counts; with no web interface the report stays stored, as sent.
    const std::string key = UnresolvedHttpRequestManager::SpentItemChargesKey;
    // A placeholder is stored first, so the comparison at the end shows that the report replaced
    // it. Unlike the stored defeat, this key does not keep its earlier value.
    SettingsStore::Shared().SetString(key, "stale");
    Rest();
    gm->Commands().ReportGameResult();
    for (int i = 0; i < 3 && !gm->IsOver(); ++i) engine.Step(1.0 / 60.0); // the post fails: no web host
    EXPECT_TRUE(gm->IsOver());
    const IngameRechargeManager* counter = IngameRechargeManager::Of(gm);
    ASSERT_EQ(counter->SentReports().size(), 1u);
    // The expected text is built again from the counts of the one report that was sent, so what
    // stays stored has to match that report exactly.
    EXPECT_EQ(SettingsStore::Shared().GetString(key),
              Json::Write(counter->GetChargeAmountRequest(counter->SentReports()[0].Counts)));
}

TEST_F(MatchFixture, BillboardsOfTheTournamentRoomTakeTheDownloadedTexture) {
    Build(MatchType::Hotseat);
    V2MatchRig::Setup(*gm).OnBillboardTextureDownloaded(
        Texture::Create(4, 4)); // no tournament room: logged, nothing else
    GameObject* tournament = GameObject::Create("Tournament");
    GameObject* room = GameObject::Create("Tournament_Room");
    // The room is found through its place in the scene, so the test rebuilds the chain from
    // Tournament over Tournament_Room to Billboards, with the boards below it.
    room->GetTransform()->SetParent(tournament->GetTransform(), false);
    GameObject* boards = GameObject::Create("Billboards");
    boards->GetTransform()->SetParent(room->GetTransform(), false);
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"Left", "Right"}) {
        GameObject* board = GameObject::Create(name);
        board->GetTransform()->SetParent(boards->GetTransform(), false);
        renderers.push_back(board->AddComponent<MeshRenderer>());
        // Each board gets a material of its own; with a shared one, a handler that reached a
        // single board would still pass.
        renderers.back()->SetSharedMaterial(Material::Create());
    }
    // The room exists by now, so this call tests the missing texture alone: the boards have to
    // stay without one.
    V2MatchRig::Setup(*gm).OnBillboardTextureDownloaded(nullptr);
    EXPECT_EQ(renderers[0]->GetMaterial()->GetMainTexture(), nullptr);
    const auto texture = Texture::Create(4, 4);
    V2MatchRig::Setup(*gm).OnBillboardTextureDownloaded(texture);
    // The handler changes the wrap mode on the downloaded texture itself, which both boards then
    // share.
    EXPECT_EQ(texture->WrapMode, TextureWrapMode::Clamp);
    for (MeshRenderer* r : renderers) EXPECT_EQ(r->GetMaterial()->GetMainTexture(), texture);
}

} // namespace
} // namespace Quendra
