// The in-match chat of a live friendly match in the window: the player types a line and presses Enter,
// picks a quick message from the list, and reads the opponent's line in the log. The other seat is a raw
// client of a real game server on 127.0.0.1.
#include <gtest/gtest.h>

#include <string>
#include "content/match/windowed_match.h"
#include "frame/localization/localization.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "frame/widgets/in_game_notification_manager.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/recharge_popup_panel.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_input_field.h"
#include "match_interface/ingame_ui_manager.h"
#include "match/v2_player_manager.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "content/tutorial/built_in_tutorial.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "realtime/v2_multi_session_client.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "tests/server/game_server/raw_game_client.h"
#include "web/player_data.h"
#include "records/web/charge_amount_response.h"
#include "records/web/item_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using R = V2RealtimeRecords;
using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;

struct LiveChatWindow : ::testing::Test {
    std::unique_ptr<GameServer> server;
    std::string token;
    std::unique_ptr<WindowedMatch> match;
    TestClient opponent;
    // What the game server is told of each shot's charges, when a test answers it.
    std::function<void(const std::string&, const std::string&, GameServer::Options::ChargesSpent)> shotCharges;
    V2MatchView* gm = nullptr;
    V2ChatController* chat = nullptr;

    // Opens the window on a friendly live match of that game and seats the raw opponent.
    void Start(QuendraService::GameType game) {
        Input::Reset();
        GameServer::Options serverOptions;
        serverOptions.ExpectedToken = token = GameClientTokenHash();
        // The raw opponent is heard only between the window's frames, which a busy machine draws seconds apart:
        // the server's idle limit, a wall-clock one, is not what this test is about.
        serverOptions.IdleTimeoutSeconds = 3600.0;
        serverOptions.OnShotCharges = shotCharges;
        auto started = GameServer::Start(serverOptions);
        ASSERT_TRUE(started) << started.Error();
        server = std::move(started).Value();
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::Friendly;
        options.Room = "chat-window";
        options.TheGameType = game;
        options.GameServer = "127.0.0.1:" + std::to_string(server->Port());
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = false; // input comes from the script alone
        auto opened = WindowedMatch::Open(options, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->Session() && gm->Session()->JoinRecord(); }));
        ASSERT_TRUE(opponent.Peer.Connect(options.GameServer, "QuendraGameServer1"));
        ASSERT_TRUE(StepUntil([&] { return opponent.Peer.PeerState() == RealtimePeer::State::Connected; }));
        opponent.Send(Op::Auth, {{0, token}});
        const auto join = SecondSeatJoin(LocalMatchLauncher::BuildMatchData(options, nullptr)->MatchId, game);
        opponent.Send(Op::JoinSession, {{0, R::ToValue(join)}});
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->CueBall(); }));
        chat = gm->Interface()->CurrentChatController();
    }
    // A frame of the window, saved and read back.
    std::shared_ptr<Texture> Screenshot(const std::string& name) {
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/" + name;
        std::remove(path.c_str());
        match->GetWindow().Renderer().RequestFrameCapture(path);
        Step(2);
        auto shot = Texture::FromFile(path);
        EXPECT_TRUE(shot) << shot.Error();
        return shot ? shot.Value() : nullptr;
    }
    // Bright pixels (text; every channel above `level`) in the lowest `rows` rows of a screen rect.
    static int BrightPixels(const Texture& shot, Rect r, int rows, int level = 200) {
        int bright = 0;
        for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMin()) + rows; ++y)
            for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x) {
                if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) continue;
                const Color32 c = shot.GetPixel(x, y);
                bright += c.r > level && c.g > level && c.b > level;
            }
        return bright;
    }
    void TearDown() override {
        match.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    template <class Done>
    bool StepUntil(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            match->GetEngine().Step(PhysicsSettings::kFixedStep);
            opponent.Peer.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static Rect RectOf(const Component* c) {
        return dynamic_cast<const UI::RectTransform*>(c->GetTransform())->ScreenRect();
    }
    void Click(const Component* c) {
        ScriptedInput::MoveMouse(RectOf(c).Center());
        ScriptedInput::PressMouse(0);
        Step(2);
        ScriptedInput::ReleaseMouse(0);
        Step(2);
    }
    void Type(const std::string& lower) {
        for (char ch : lower) {
            const KeyCode key =
                ch == ' ' ? KeyCode::Space : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (ch - 'a'));
            ScriptedInput::PressKey(key);
            Step();
            ScriptedInput::ReleaseKey(key);
            Step();
        }
    }
};

TEST_F(LiveChatWindow, ThePlayerTypesAndPicksQuickMessagesAndReadsTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(Start(QuendraService::GameType::EightBall));
    ASSERT_TRUE(chat && chat->IsInitialized);
    Step(30);
    Click(chat->InputField.Get());
    ASSERT_TRUE(chat->InputField->IsFocused());
    Type("good luck mate");
    ScriptedInput::PressKey(KeyCode::Return);
    Step();
    ScriptedInput::ReleaseKey(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return opponent.Count(Rsp::GetChatMessage) == 1; }));
    EXPECT_EQ(R::Value<std::string>(*opponent.Last(Rsp::GetChatMessage), 0), "good luck mate");
    EXPECT_TRUE(chat->InputField->GetText().empty()) << "the entry empties once sent";

    // The quick list opens from the chat button; a pick sends its key and closes the list.
    Click(chat->ChatButton.Get());
    ASSERT_TRUE(chat->IsShowingQuickChat);
    EXPECT_EQ(chat->QuickChatPanel->Alpha(), 1.0f);
    Click(chat->ChatButtons.at(1).Get());
    ASSERT_TRUE(StepUntil([&] { return opponent.Count(Rsp::GetChatMessage) == 2; }));
    EXPECT_EQ(R::Value<std::string>(*opponent.Last(Rsp::GetChatMessage), 0), "ID_NiceShot");
    EXPECT_EQ(R::Value<bool>(*opponent.Last(Rsp::GetChatMessage), 1), true);
    EXPECT_FALSE(chat->IsShowingQuickChat);

    opponent.Send(Op::GetChatMessage, {{0, std::string("Thanks, you too!")}, {1, false}});
    ASSERT_TRUE(StepUntil([&] { return chat->ChatText->GetText().find("Thanks, you too!") != std::string::npos; }));
    Step(10);
    const auto shot = Screenshot("live_chat_window.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(BrightPixels(*shot, RectOf(chat->ChatText.Get()), 40), 40) << "no line drawn at the bottom of the log";

    // The open menu takes the chat away (a focused entry lets go of the keys) and gives it back on closing.
    Click(chat->InputField.Get());
    ASSERT_TRUE(chat->InputField->IsFocused());
    IngameHUD& hud = *gm->Interface()->IngameHUD;
    hud.OnMenuButtonClicked();
    Step(2);
    ASSERT_TRUE(hud.IsMenuOpen());
    EXPECT_FALSE(chat->InputField->IsFocused());
    const auto menuShot = Screenshot("live_chat_menu.png");
    ASSERT_TRUE(menuShot);
    // White text dimmed by the shade would still be a mid grey.
    EXPECT_EQ(BrightPixels(*menuShot, RectOf(chat->ChatText.Get()), 40, 90), 0)
        << "the log shows under the menu's shade";
    hud.OnMenuButtonClicked();
    Step(2);
    EXPECT_EQ(chat->ChatGroup->Alpha(), 1.0f);
    EXPECT_TRUE(chat->ChatGroup->BlocksRaycasts());
}

// A new account still in the first module plays a friend: the tour's overlay stands above the chat, its skip
// buttons take their own presses and leave the chat's controls uncovered.
TEST_F(LiveChatWindow, TheFirstModulesSkipButtonsStandAboveTheChatAndClearOfIt) {
    TutorialManager& tutorial = TutorialManager::Instance();
    auto user = std::make_shared<QuendraService::UserData>();
    user->TutorialState = QuendraService::TutorialState::Module1;
    tutorial.LoadSteps(BuiltInTutorial::TutorialData());
    tutorial.BindAccount(user, false, nullptr);
    ASSERT_TRUE(tutorial.ControlAndStartTutorialModule(QuendraService::TutorialState::Module1));
    while (!tutorial.IsAt(1, 4)) ASSERT_TRUE(tutorial.NextStep());
    ASSERT_NO_FATAL_FAILURE(Start(QuendraService::GameType::EightBall));
    ASSERT_TRUE(chat && chat->IsInitialized);
    auto* tour = Object::FindObjectOfType<TutorialPanel>();
    ASSERT_NE(tour, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return tour->SkipCaption && tour->SkipCaption->GetGameObject()->ActiveInHierarchy(); }));
    Step(10);
    Screenshot("live_chat_tutorial.png");
    const auto under = [](const GameObject* hit, const Component* button) {
        for (const Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
            if (t == button->GetTransform()) return true;
        return false;
    };
    const auto overlap = [](Rect a, Rect b) {
        return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
    };
    for (UI::Text* caption : {tour->SkipCaption.Get(), tour->SkipAllCaption.Get()}) {
        auto* button = caption->GetGameObject()->GetComponentInParent<UI::Button>();
        ASSERT_NE(button, nullptr);
        const Rect at = RectOf(button);
        const auto hits = UI::GraphicRaycaster::RaycastAll(at.Center());
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(under(hits.front().gameObject, button)) << hits.front().gameObject->Name() << " takes the press";
        for (const Component* control : {static_cast<const Component*>(chat->ChatButton.Get()),
                                         static_cast<const Component*>(chat->InputField.Get()),
                                         static_cast<const Component*>(chat->ChatPanel.Get())})
            EXPECT_FALSE(overlap(at, RectOf(control))) << control->GetGameObject()->Name() << " under a skip button";
    }
    tutorial.IsPlayerConnectionEnded();
}

// The game server's word on the charges of a shot: the item that ran out brings the recharge question over the
// table, the one that recharged itself a notice. The server's answer stands in for the web service's here.
TEST_F(LiveChatWindow, AShotThatEmptiesAnItemAsksToRechargeAndAnAutomaticRechargeIsTold) {
    const Guid chalk = Guid::NewGuid(), cue = Guid::NewGuid();
    shotCharges = [chalk, cue](const std::string&, const std::string&, GameServer::Options::ChargesSpent spent) {
        QuendraService::ChargeAmountResponse answer;
        answer.P1ChargeFailedItems = std::vector{chalk};
        answer.P1AutoRechargedItems = std::vector{
            QuendraService::RechargedItemInformation(cue, "ID_Item_Hardwood", QuendraService::PriceType::Chip, 800)};
        spent(answer);
    };
    ASSERT_NO_FATAL_FAILURE(Start(QuendraService::GameType::EightBall));
    WebApiConnection* web = gm->Web();
    ASSERT_TRUE(web && web->PlayerData && web->PlayerData->UserData);
    QuendraService::ItemTypeData charged;
    charged.ShopItemType = QuendraService::ShopItemType::Charged;
    charged.ItemValue = 30;
    auto& items = web->PlayerData->UserData->UserItems;
    if (!items) items.emplace();
    items->emplace_back(
        QuendraService::ItemData(chalk, QuendraService::ItemClassType::Chalk, "BlueChalk", "ID_Item_BlueChalk", 0, 20,
                                 0, 0, 0, "BlueChalk", charged, QuendraService::ItemRarityType::Undefined),
        std::nullopt, 0, true, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    gm->Commands().HitCueBall(QuendraNetwork::HitBallData({0, 0, 1}, {}, 0.6f));
    IngameRechargeView* view = IngameRechargeView::Find();
    ASSERT_TRUE(view && view->RechargePopup);
    ASSERT_TRUE(StepUntil([&] { return view->RechargePopup->IsVisible; }));
    auto* banner = Object::FindObjectOfType<InGameNotificationManager>();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(StepUntil([&] { return banner->IsShowing(); }));
    Step(90);
    const auto shot = Screenshot("live_recharge_ask.png");
    ASSERT_TRUE(shot);
}

// The opponent's end-score offer opens the carom panel over the table; the player accepts it with a click.
TEST_F(LiveChatWindow, TheCaromPanelShowsTheOpponentsOfferAndTakesTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(Start(QuendraService::GameType::Carom));
    IngameUIManager& ui = *gm->Interface();
    CaromMatchPanel& panel = *ui.CaromPanel;
    opponent.Send(Op::GetMatchScoreOffer, {{0, std::int32_t{60}}});
    ASSERT_TRUE(StepUntil([&] { return panel.ActiveOffer(); }));
    Step(10);
    EXPECT_EQ(panel.OpponentOfferedScore->GetText(), "60");
    const auto shot = Screenshot("live_carom_offer.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(BrightPixels(*shot, RectOf(panel.OpponentOfferedScore.Get()), 64), 100) << "no offer drawn";
    Click(panel.AcceptButton.Get());
    ASSERT_TRUE(StepUntil([&] { return opponent.Count(Rsp::GetMatchScoreOfferResponse) == 1; }));
    EXPECT_EQ(R::Value<bool>(*opponent.Last(Rsp::GetMatchScoreOfferResponse), 0), true);
    EXPECT_EQ(gm->Players()->SetScore, 60);
    EXPECT_EQ(panel.MainPanelEndScore->GetText(), "60");
    // The offers up to the agreed score are gone; the rest stay.
    ASSERT_EQ(panel.Offers().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(panel.OfferButtons()[i]->GetGameObject()->ActiveSelf(), panel.Offers()[i] > 60) << panel.Offers()[i];
    // The close button hands the table back.
    Click(panel.CaromPanelCloseButton.Get());
    EXPECT_FALSE(panel.IsVisible);
    Screenshot("live_carom_closed.png");
}

} // namespace
} // namespace Quendra
