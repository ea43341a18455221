// The in-match interface as the match HUD builds it, driven by the hub's operations on an engine that
// steps 60 frames a second; the game manager is a bare one that never wakes, holding only what the
// interface asks of it (game type, match type, players).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include "content/languages/built_in_languages.h"
#include "content/match/match_hud_builder.h"
#include "frame/debug/developer_options_panel.h"
#include "frame/localization/localization.h"
#include "frame/settings/settings_manager.h"
#include "records/web/language_setting.h"
#include "tests/content/label_fit.h"
#include "frame/panels/scene_transition_panel.h"
#include "match/v2_match_view.h"
#include "match/v2_match_network.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_setup.h"
#include "match/v2_player_manager.h"
#include "match/v2_i_state.h"
#include "match/v2_state_manager.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/chat_minimize.h"
#include "match_interface/color_animation_controller.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_input_field.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "match_interface/scoreboards/scoreboard_ball.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/render/render_scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"
#include "table/touch_input_method.h"
#include "records/web/user_data.h"
#include "web/google_connection.h"
#include "platform/services/games_service.h"
#include "records/web/division_data.h"
#include "match_interface/panels/in_game_detailed_player_info.h"
#include "match_interface/panels/player_details_panel.h"
#include "match_interface/panels/player_progress_information.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "web/web_api_connection.h"
#include "platform/core/service_locator.h"
#include "platform/services/advert_network.h"
#include "frame/widgets/ui_animation.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "records/web/login_data.h"
#include "records/web/tournament_tier_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "records/web/video_ads_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraNetwork::ClientType;
using QuendraNetwork::EightBallType;
using QuendraService::GameType;
using QuendraService::MatchType;

// Runs the match interface against an engine stepped by hand and a match object holding just the
// parts the interface reads. Build makes the match, its two players, the hub and the HUD, and
// leaves them in hub and gm; the tests then call the hub's operations and read the panels back.
// Step moves the test's clock and the engine together, and the turn timers read that clock, so
// times are exact and no test waits for real seconds. A test may call Build again: hub and gm then
// point at the new match, while the objects of the one before stay in the scene. References taken
// from the old hub therefore no longer follow the current match.
struct MatchInterface : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;
    Engine engine;
    EngineScope engineCurrent{engine};
    IngameUIManager* hub = nullptr;
    V2MatchView* gm = nullptr;
    double clock = 0.0;

    // Input, screen size, languages and the input module are reached through static calls and so
    // are shared by the tests of this program. They are set here before anything is built, so a
    // test doesn't start from what the one before left behind.
    void SetUp() override {
        BuiltInLanguages::Install();
        Input::Reset();
        Input::AttachTo(engine);
        Input::SetScreenSize(1920, 1080);
        RenderScene::SetScreenSize(1920, 1080);
        CrossPlatformInput::SetCurrentInputModule(std::make_shared<TouchInputMethod>());
        CrossPlatformInput::EnableInput();
    }
    // The input is attached to this fixture's engine, which is destroyed right after this, so it
    // has to be detached while the engine still exists.
    void TearDown() override {
        Input::Detach();
        Input::Reset();
    }
    // A match of that kind between "Ada Lovelace" (this device) and "Bo".
    // The match's web client with a session of this player's profile, as a login leaves it.
    WebApiConnection* AttachSession() {
        // Build must have run, since the match and its first player are read here. The object is
        // made inactive before the component is added, so the connection doesn't start up by
        // itself. PlayerData gets the same UserData object that the player holds: a change through
        // one is seen through the other. Build's own call of Initialize came before this session,
        // so a test that needs the hub to take it up calls Initialize again.
        GameObject* webObject = GameObject::Create("WebConnection");
        webObject->SetActive(false);
        auto* web = webObject->AddComponent<WebApiConnection>();
        web->PlayerData = std::make_shared<PlayerData>();
        web->PlayerData->UserData = gm->Players()->ThisPlayer()->KorvelUserData;
        V2MatchRig::Parts(*gm).WebConnection = Ref<WebApiConnection>(web);
        return web;
    }
    // Makes the match first, then the hub and its HUD, and initializes the hub last, since the hub
    // reads the match through GameManager. The hotseat flag chooses between the kinds Hotseat and
    // Online only; a test against the computer sets its kind afterwards. The flag and the match
    // type are separate arguments and aren't checked against each other, so a live match needs
    // both: Build(game, false, MatchType::Normal).
    void Build(GameType game = GameType::EightBall, bool hotseat = true, MatchType match = MatchType::Hotseat) {
        GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
        // Inactive before the match component is added, so that it doesn't wake and look for a
        // real match's parts.
        gmObject->SetActive(false);
        gm = &V2MatchRig::Add(*gmObject);
        V2MatchRig::SetGameType(*gm, game);
        V2MatchRig::SetMatchType(*gm, match);
        V2MatchRig::SetKind(*gm, hotseat ? V2MatchKind::Hotseat : V2MatchKind::Online);
        const auto user = [](const char* name) {
            auto data = std::make_shared<QuendraService::UserData>();
            data->DisplayName = name;
            return data;
        };
        auto p1 = std::make_shared<V2KorvelPlayer>(user("Ada Lovelace"), ClientType::Player1, false,
                                                   V2KorvelPlayer::PlayerControllerType::Player);
        auto p2 = std::make_shared<V2KorvelPlayer>(user("Bo"), ClientType::Player2, false,
                                                   V2KorvelPlayer::PlayerControllerType::Player);
        // Both are marked as no rookies, because the length of a turn depends on it; the timer
        // tests count on 23 seconds in eight-ball.
        p1->IsRookie = p2->IsRookie = false;
        V2MatchRig::Parts(*gm).GamePlayerManager =
            std::make_shared<V2PlayerManager>(p1, p2, ClientType::Player1, 0, !hotseat, hotseat);
        GameObject* uiObject = GameObject::Create("IngameUIManager");
        uiObject->AddComponent<V2CenterMessage>();
        hub = uiObject->AddComponent<IngameUIManager>();
        hub->CenterMessage = Ref<V2CenterMessage>(uiObject->GetComponent<V2CenterMessage>());
        hub->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
        hub->GameManager = Ref<V2MatchView>(gm);
        MatchHudBuilder::Build(*hub);
        hub->Initialize();
        // The timers exist only once the HUD is built. Both get the test's clock, read afresh at
        // each call, so a test can also move the time without stepping a frame.
        for (V2PlayerInfo* panel : {hub->LeftPlayerInfo.Get(), hub->RightPlayerInfo.Get()})
            panel->TurnTimer->Clock = [this] { return clock; };
        hub->InitGui(false, false, false, false, hotseat);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the engine steps, so a component that reads it during the
            // frame sees that frame's time.
            clock += kFrame;
            engine.Step(kFrame);
        }
    }
    // The added half rounds to the nearest frame before the cast cuts off the fraction. A product
    // such as 2.7 * 60 can come out just below 162 in floating point, and the cast alone would
    // then lose a frame.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    V2CenterMessage& Centre() { return *hub->CenterMessage; }
    // A message may have an empty header, so "nothing showing" gets a text of its own.
    std::string Shown() { return Centre().IsShowing() ? Centre().Current().Header : std::string("(none)"); }
    ScoreboardController& Boards() { return *hub->Scoreboards; }
    static std::string TextOf(const Ref<UI::Text>& t) { return t ? t->GetText() : "(no text)"; }
};

TEST_F(MatchInterface, CentreMessagesQueueBehindATimedMessageAndShowAtOnceOverTheQueue) {
    Build();
    // A queued message behind a 7 s message shows when the first disappears, at 0.4 of its duration.
    hub->SetInfoMessageNoWait("First", "", 7.0f, false);
    // The 7 second message goes after 0.4 * 7 = 2.8 s. The check at 2.7 s still finds it and the
    // one at 2.9 s finds the queued message. On an even fade from 1 to 0.6 the alpha at 2.7 s is
    // about 0.61, under the limit of 0.65.
    hub->SetInfoMessage("Second", "", 0.0f);
    Seconds(2.7);
    EXPECT_EQ(Shown(), "First");
    EXPECT_LT(Centre().Alpha(), 0.65f) << "the fade runs from 1 towards 0.6";
    Seconds(0.2);
    EXPECT_EQ(Shown(), "Second");

    // One shown at once empties the queue: the three waiting never show.
    hub->SetInfoMessageNoWait("Busy", "", 5.0f, false);
    for (const char* queued : {"A", "B", "C"}) hub->SetInfoMessage(queued, "", 1.0f);
    hub->SetInfoMessageNoWait("Now", "", 5.0f, false);
    EXPECT_EQ(Shown(), "Now");
    EXPECT_TRUE(Centre().Queue().empty());

    // A second timed message 1 s into the first's fade gets its own time, not the rest of that fade.
    Seconds(1.0);
    // A 5 second message lasts 0.4 * 5 = 2 s. "Now" would have ended 1 s from here, but "Later"
    // must still show after 1.9 s and be gone after 2.1 s, which holds only if its time starts
    // afresh.
    hub->SetInfoMessageNoWait("Later", "", 5.0f, false);
    Seconds(1.9);
    EXPECT_EQ(Shown(), "Later");
    Seconds(0.2);
    EXPECT_EQ(Shown(), "(none)");
    // One without a duration shown during a fade goes when that fade ends.
    hub->SetInfoMessageNoWait("Timed", "", 5.0f, false);
    Seconds(1.0);
    // The fade of "Timed" ends 2 s after it was shown, so 1 s from here. The untimed message takes
    // over that rest: it is there after 0.9 s and gone after 1.1 s.
    hub->SetInfoMessageNoWait("Untimed", "", 0.0f, false);
    Seconds(0.9);
    EXPECT_EQ(Shown(), "Untimed");
    Seconds(0.2);
    EXPECT_EQ(Shown(), "(none)");

    // A message without a duration is replaced by a queued one in the next frame.
    hub->SetInfoMessageNoWait("Waiting", "", 0.0f, false);
    hub->SetInfoMessage("Next", "", 0.0f);
    Step();
    EXPECT_EQ(Shown(), "Next");

    // The background shows only with a header; "..." counts dots once a second.
    hub->SetInfoMessageNoWait("", "...", 0.0f, true);
    EXPECT_FALSE(Centre().BackgroundShown());
    // The first entry is read before any step, so the count begins with no dot. The fourth second
    // wraps from three dots back to none.
    std::vector<std::string> dots{Centre().ShownText()};
    for (int i = 0; i < 4; ++i) {
        Seconds(1.0);
        dots.push_back(Centre().ShownText());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{"", ".", "..", "...", ""}));
    hub->SetInfoMessageNoWait("Loading", "...", 0.0f, true);
    EXPECT_TRUE(Centre().BackgroundShown());
}

// Follows one 23 second turn through its warning. The checks lie just before and just after the
// limit, a fifth of the length: 23 / 5 = 4.6 s left.
TEST_F(MatchInterface, TurnTimerWarnsAtAFifthOfItsLengthAndCountsTheLastSecondsOnTheBanner) {
    Build();
    V2PlayerInfo& left = *hub->LeftPlayerInfo;
    TurnIndicator& banner = *hub->LeftPlayerTurnIndicator;
    // The seats of a shared device are named by number, although the first player's profile says
    // "Ada Lovelace"; the initials come from the shown name.
    EXPECT_EQ(TextOf(left.NameText), "Player 1");
    EXPECT_EQ(TextOf(left.InitialsText), "P1");
    EXPECT_EQ(TextOf(left.LevelText), "1");
    // Whole characters, not bytes: a name's first letter beyond ASCII is kept and upper-cased.
    for (const auto& [name, initials] : std::vector<std::pair<std::string, std::string>>{{"ada lovelace", "AL"},
                                                                                         {"Özil", "Ö"},
                                                                                         {"émile zola", "ÉZ"},
                                                                                         {"łukasz öz x", "ŁÖ"},
                                                                                         {"สมชาย ใจดี", "สใ"},
                                                                                         {"--", "?"}})
        EXPECT_EQ(V2PlayerInfo::Initials(name), initials) << name;

    // Eight-ball, no rookie, no time item: 23 s, warning below 4.6 s; the first turn has 10 s extra.
    hub->StartTimer(true);
    hub->LeftPlayerTurnIndicator->TurnStart(true);
    Seconds(0.5);
    EXPECT_EQ(banner.Text(), "Player 1's turn");
    EXPECT_NEAR(left.TurnTimer->TimeLeft(), 22.5f, 0.05f);
    // Together with the half second above this makes 18.3 s, so 4.7 s are left and nothing warns
    // yet. The next 0.2 s bring it to 4.5 s, below the limit. Another 0.7 s leave 3.8 s, which the
    // banner cuts to 3 where rounding would give 4.
    Seconds(23.0 - 4.6 - 0.5 - 0.1);
    EXPECT_FALSE(left.IsPanicShowing());
    EXPECT_FALSE(banner.IsWarning());
    Seconds(0.2);
    EXPECT_TRUE(left.IsPanicShowing());
    EXPECT_TRUE(banner.IsWarning());
    Seconds(0.7);
    EXPECT_EQ(banner.Text(), "3 s\nleft") << "the seconds left, truncated";
    // Stopping the timer ends the warning.
    hub->StopTimer();
    EXPECT_FALSE(left.IsPanicShowing());
    hub->LeftPlayerTurnIndicator->TurnEnd();
    hub->RightPlayerTurnIndicator->TurnStart(true);
    Seconds(0.5);
    EXPECT_EQ(hub->RightPlayerTurnIndicator->Text(), "Player 2's turn") << "both banners work in a hot-seat match";
}

// The menu holds the turn of every match with no server, also a turn that starts behind it; a live
// match's turn runs on, since the opponent waits on the server.
TEST_F(MatchInterface, TheMenuHoldsTheTurnTimerOnlyWithoutAServer) {
    // Held means that the time left doesn't move while the menu is open. The expectation depends
    // on whether a server runs the match, not on who the opponent is: Tournament and Normal run
    // on, the other five stand still.
    const struct {
        MatchType type;
        bool held;
    } cases[] = {{MatchType::Hotseat, true},       {MatchType::VersusAI, true}, {MatchType::Practice, true},
                 {MatchType::SoloChallenge, true}, {MatchType::Tutorial, true}, {MatchType::Normal, false},
                 {MatchType::Tournament, false}};
    Build();
    IngameHUD& menu = *hub->IngameHUD;
    V2TurnTimer& left = *hub->LeftPlayerInfo->TurnTimer;
    V2TurnTimer& right = *hub->RightPlayerInfo->TurnTimer;
    // One interface serves the whole table; type and kind are switched under it. The pairs of
    // clicks and the StopTimer at the end bring the menu and the timers back to rest, so a case
    // doesn't hand its state to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        V2MatchRig::SetMatchType(*gm, c.type);
        // The kind is derived from the type here, since Build has set it to Hotseat and a changed
        // type alone would leave it so.
        V2MatchRig::SetKind(*gm, V2MatchSetup::KindOf(c.type));
        hub->StartTimer(true);
        // Read before any frame, so this is the whole limit of the turn that has just started.
        const float full = left.TimeLeft();
        menu.OnMenuButtonClicked();
        ASSERT_TRUE(menu.IsMenuOpen());
        // Held, the whole limit passes; live, a few seconds show the countdown running.
        const double away = c.held ? full + 5.0 : 3.0;
        // A held turn is left alone for longer than its limit, so a countdown that ran on behind
        // the menu would have ended. A live one must have lost exactly the 3 s.
        Seconds(away);
        EXPECT_TRUE(left.IsStarted());
        EXPECT_NEAR(left.TimeLeft(), c.held ? full : full - 3.0f, 0.05f);
        // Hands the turn to the right player while the menu is still open. This is the case where
        // a turn begins during the hold and not before it.
        hub->StartTimer(false);
        Seconds(3.0);
        const float next = right.TimeLeft();
        if (c.held) {
            // After 3 s the new turn must still have its full limit. In a live match the value is
            // only remembered, as the starting point for the check below.
            EXPECT_NEAR(next, right.mExtendedMaxTime(), 0.05f) << "the next turn waits too";
        }
        menu.OnMenuButtonClicked();
        Seconds(2.0);
        // Both kinds lose 2 s here. The time the menu was open must not be taken off at once when
        // it closes, which would make the held turn jump.
        EXPECT_NEAR(right.TimeLeft(), next - 2.0f, 0.1f) << "the countdown goes on once the menu closes";
        hub->StopTimer();
    }
}

// A banner never shows empty: its text comes with it as it opens (also when the turn clock runs far ahead of
// slow frames and warns before the banner is open), and stays while it closes.
TEST_F(MatchInterface, TheTurnBannerCarriesItsTextWheneverItShows) {
    Build(GameType::Snooker);
    TurnIndicator& banner = *hub->LeftPlayerTurnIndicator;
    std::vector<std::string> faults;
    // Steps frame by frame and notes the frames in which a visible banner has no text or a text
    // that can't be seen. Looking only at the end of each phase would miss a single empty frame. A
    // width up to 1 counts as closed.
    const auto watch = [&](int frames, const char* phase) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (banner.BannerWidth() > 1.0f && (banner.Text().empty() || banner.TextOpacity() <= 0.0f))
                faults.push_back(std::string(phase) + " frame " + std::to_string(i));
        }
    };
    hub->StartTimer(true);
    banner.TurnStart(true);
    // Read before any step: TurnStart itself has to set the text, not the first frame after it.
    EXPECT_EQ(banner.Text(), "Player 1's turn") << "the text is there from the first frame";
    Step();
    EXPECT_GT(banner.TextOpacity(), 0.0f);
    EXPECT_LT(banner.TextOpacity(), 1.0f) << "it fades in with the opening banner";
    watch(30, "opening");
    EXPECT_FLOAT_EQ(banner.TextOpacity(), 1.0f);
    banner.TurnEnd();
    watch(30, "closing");
    EXPECT_LT(banner.BannerWidth(), 1.0f);
    // The text may go only once the banner is closed; the watch above would note a frame where it
    // went earlier.
    EXPECT_EQ(banner.Text(), "") << "a closed banner keeps no text";

    // A loaded machine: the next turn's clock reaches the warning before the banner's first frame.
    hub->StopTimer();
    hub->StartTimer(true);
    banner.TurnStart(true);
    Step();
    // Moves the timer to 2 s left without stepping the engine. With 30 s left, for example, the
    // clock jumps by 28 s, while the banner's opening has had a single frame. The warning
    // therefore comes up during the opening, as it does when frames are slow.
    clock += hub->LeftPlayerInfo->TurnTimer->TimeLeft() - 2.0;
    watch(30, "warning");
    EXPECT_TRUE(banner.IsWarning());
    EXPECT_FALSE(banner.Text().empty());
    // The message is evaluated only when the check fails, and then the list has a first entry, so
    // front() isn't called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Plays the bed of an eight-ball board from the open table through the choice of groups to a
// record and a reset. The lists are compared in the board's order, not in the order of potting.
TEST_F(MatchInterface, EightBallBoardFollowsPocketsAndTheGroups) {
    Build();
    hub->InitEightballScoreboard();
    EightballScoreboard& board = Boards().Eightball;
    EXPECT_EQ(TextOf(board.LeftPlayerName), "Player 1");
    EXPECT_EQ(TextOf(board.RightPlayerName), "Player 2");
    // Open table: the potted balls show in one row, the 8 never.
    for (int n : {3, 12, 8}) hub->AddBallToBed(n);
    // Reads the single row of the open table: only slots in use count, in the order in which they
    // stand.
    const auto shown = [&](const std::vector<Ref<ScoreboardBall>>& balls) {
        std::vector<int> out;
        for (const auto& b : balls)
            if (b->IsShown()) out.push_back(b->Ball());
        return out;
    };
    EXPECT_EQ(shown(board.UnselectedBalls), (std::vector<int>{3, 12}));
    // This player takes stripes: stripes on the left, the potted 12 greyed there and the 3 on the right.
    hub->InitEightBallBed(EightBallType::Stripes);
    std::vector<int> left, right;
    // The fourteen slots form one list: 0 to 6 belong to the left side and 7 to 13 to the right.
    // The local player's group comes first, so stripes put 9 to 15 on the left.
    for (int i = 0; i < 7; ++i) left.push_back(board.Balls[i]->Ball());
    for (int i = 7; i < 14; ++i) right.push_back(board.Balls[i]->Ball());
    EXPECT_EQ(left, (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(right, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // A potted ball keeps its place and is drawn partly transparent, so an alpha below 1 marks it.
    const auto greyed = [&] {
        std::vector<int> out;
        for (const auto& b : board.Balls)
            if (b->Tint().a < 1.0f) out.push_back(b->Ball());
        return out;
    };
    // Ball 3 was potted first but stands in slot 9, behind the 12 in slot 3, hence the order 12,
    // 3. The 14 goes to slot 5 and so comes between them below.
    EXPECT_EQ(greyed(), (std::vector<int>{12, 3}));
    hub->AddBallToBed(14);
    EXPECT_EQ(greyed(), (std::vector<int>{12, 14, 3}));
    // A rule record replaces the bed with its list.
    hub->UpdateBallbed({1, 2, 9});
    // The list is the whole bed, not an addition: 12, 14 and 3 are no longer in it and get their
    // full colour back, while 9, 1 and 2 fade.
    EXPECT_EQ(greyed(), (std::vector<int>{9, 1, 2}));
    hub->ScoreRelay.ResetScoreboard();
    // After a reset every one of the fourteen slots is faded; it doesn't bring the balls back to
    // full colour.
    EXPECT_EQ(greyed().size(), 14u);
}

// Runs the nine-ball, snooker and carom boards through the hub's own operations, each on a freshly
// built match of its kind.
TEST_F(MatchInterface, OtherBoardsTakeTheirRulesEvents) {
    struct Case {
        GameType game;
        MatchType match;
        int ball;
        bool onBoard;
    };
    // The nine-ball 9 and an eight-ball solo challenge's balls are not shown.
    for (const Case& c :
         {Case{GameType::NineBall, MatchType::Hotseat, 4, true}, Case{GameType::NineBall, MatchType::Hotseat, 9, false},
          Case{GameType::EightBall, MatchType::SoloChallenge, 4, false}}) {
        // Game and ball go into one number, so that the two nine-ball cases can be told apart in a
        // failure.
        SCOPED_TRACE(static_cast<int>(c.game) * 100 + c.ball);
        Build(c.game, true, c.match);
        // Both boards are set up for every case, so it is the type of the match that decides where
        // a ball goes and not which board happens to be ready.
        hub->InitNineBallScoreboard();
        hub->InitEightballScoreboard();
        hub->AddBallToBed(c.ball);
        const auto& nine = Boards().Nineball.PocketedBalls();
        const bool onNine = std::find(nine.begin(), nine.end(), c.ball) != nine.end();
        const bool onEight = !Boards().Eightball.PocketedBalls().empty();
        // The solo challenge must leave both boards empty and the 9 must not reach the nine-ball
        // board, so one "or" covers the expected and the unexpected place.
        EXPECT_EQ(onNine || onEight, c.onBoard);
    }
    Build(GameType::NineBall);
    hub->InitNineBallScoreboard();
    hub->EnableNineBallIndicator(3);
    EXPECT_EQ(Boards().Nineball.IndicatedBall(), 3);

    Build(GameType::Snooker, false, MatchType::Normal);
    hub->InitSnookerScoreboard(true);
    EXPECT_EQ(TextOf(Boards().Snooker.LeftPlayerName), "Ada Lovelace");
    // The first number is the left score and the third the left player's run. The flag says that
    // the left player is at the table, so that side shows "+5" and the other side's run stays
    // blank.
    hub->UpdateSnookerScore(12, 4, 5, 0, true);
    // The flag picks the side and the number the ball's value. The counters hold seven values for
    // the left side and then seven for the right: the left 1 is counter 0, the right 7 is counter
    // 13. The 9 has no counter and must leave the last one at 1.
    hub->AddBallToSnookerScoreboard(true, 1);
    hub->AddBallToSnookerScoreboard(true, 1);
    hub->AddBallToSnookerScoreboard(false, 7);
    hub->AddBallToSnookerScoreboard(false, 9);
    EXPECT_EQ(TextOf(Boards().Snooker.LeftPlayerScore), "12");
    EXPECT_EQ(TextOf(Boards().Snooker.LeftPlayerStreak), "+5");
    EXPECT_EQ(TextOf(Boards().Snooker.RightPlayerStreak), "") << "only the run at the table shows";
    EXPECT_EQ(TextOf(Boards().Snooker.BallCounts[0]), "2");
    EXPECT_EQ(TextOf(Boards().Snooker.BallCounts[13]), "1");

    Build(GameType::Carom, false, MatchType::Normal);
    hub->InitCaromScoreboard(false);
    // The average is points by turns: 6 points in 4 turns make 1.50, always with two decimals. The
    // right side has no turn yet, so its divisor is zero.
    hub->UpdateCaromScore(6, 0, 0, 0, false, 4, 0);
    EXPECT_EQ(TextOf(Boards().Carom.LeftAverage), "1.50");
    EXPECT_EQ(TextOf(Boards().Carom.RightAverage), "0.00") << "no turn yet: 0, not a division by zero";
}

// Opens the result twice with one record, first for a live match and then for a hot-seat one, to
// show that the kind of match changes the headings and not the numbers.
TEST_F(MatchInterface, GameOverShowsTheResultAndRewardsOfTheRecord) {
    Build(GameType::EightBall, false, MatchType::Normal);
    QuendraNetwork::V2GameOverData record;
    record.Win = true;
    // The record holds the values after the match and their change, so the earlier ones are
    // computed: 1512.7 - 12.7 = 1500 Elo and 340 - 40 = 300 experience.
    record.P1Elo = 1512.7;
    record.P1EloDif = 12.7;
    record.P1XP = 340;
    record.P1XpDif = 40;
    record.P1MatchRewards = {{"ID_MatchReward", 100}, {"ID_WinBonus", 50}};
    hub->OpenGameOverWindow(record);
    ASSERT_TRUE(hub->MatchResultPanel->IsVisible());
    const MatchResultPanelData& data = *hub->MatchResultPanel->ResultData;
    EXPECT_EQ(data.ThisPlayerName, "Ada Lovelace");
    EXPECT_DOUBLE_EQ(data.PreviousElo, 1500.0);
    EXPECT_EQ(data.PreviousExperience, 300);
    EXPECT_EQ(data.ThisPlayerScore, 0) << "no web connection: no series score";
    const MatchRewardsPanel& rewards = *hub->MatchResultPanel->MatchRewardPanel;
    EXPECT_EQ(TextOf(rewards.HeaderText), "YOU WIN");
    EXPECT_EQ(TextOf(rewards.RewardDescriptions[0].DescriptionText), "Match reward");
    EXPECT_EQ(TextOf(rewards.RewardDescriptions[1].AmountText), "50");
    // The record has two rewards, so the third row is switched off; the total adds up the shown
    // ones, 100 + 50 = 150.
    EXPECT_FALSE(rewards.RewardDescriptions[2].Line->ActiveSelf());
    EXPECT_EQ(TextOf(rewards.TotalReward.AmountText), "150");
    // The Elo is cut, not rounded: 1512.7 reads 1512.
    EXPECT_EQ(TextOf(rewards.EloText), "Elo:1512");
    EXPECT_EQ(TextOf(rewards.XPText), "XP:+40");
    EXPECT_EQ(hub->LastSound(), SoundType::YouWonMatch);

    Build();
    record.Win = false;
    hub->OpenGameOverWindow(record);
    const MatchRewardsPanel& hotseat = *hub->MatchResultPanel->MatchRewardPanel;
    // On a shared device neither player is "you", so the heading is neutral and the outcomes stand
    // under the names. Win belongs to the first seat: false means that the left side lost.
    EXPECT_EQ(TextOf(hotseat.HeaderText), "MATCH RESULT");
    EXPECT_EQ(TextOf(hotseat.LeftOutcome), "LOSE");
    EXPECT_EQ(TextOf(hotseat.RightOutcome), "WIN");
    EXPECT_TRUE(hotseat.NotRankedText->ActiveSelf());
    // None of these players has a division set, so this is the name used without one.
    EXPECT_EQ(hub->MatchResultPanel->ResultData->DivisionName, "Gold 1");
}

// Every label the match shows laid out in every language: the table's interface with its hit panel, the menu,
// the connection box, the chip shop and the result with a rematch asked.
TEST_F(MatchInterface, EveryLabelOfTheMatchPanelsFitsInEveryLanguage) {
    // Builds a new interface for each language and gathers the faults of all its moments before it
    // reports, so one run names every label that is too long.
    for (int id = 0; id < static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax); ++id) {
        const std::string language = SettingsManager::LanguageName(id);
        // The language has to be chosen before Build, since the HUD's labels get their texts while
        // it is built.
        Localization::SetCurrentLanguage(language);
        // The interfaces of the languages before stay in the scene: only this one's labels are read.
        const std::vector<UI::Text*> earlier = Object::FindObjectsOfType<UI::Text>(true);
        Build(GameType::EightBall, false, MatchType::Normal);
        std::string found;
        const auto collect = [&](const char* moment) {
            // One second lets opening panels come to rest; a label measured in the middle of a
            // movement would give a false result.
            Seconds(1);
            std::vector<UI::Text*> texts;
            for (UI::Text* text : Object::FindObjectsOfType<UI::Text>())
                if (std::find(earlier.begin(), earlier.end(), text) == earlier.end()) texts.push_back(text);
            const std::string faults = LabelFit::Faults(texts);
            if (!faults.empty()) found += std::string(moment) + ":\n" + faults;
        };
        collect("the table");
        hub->IngameHUD->OnMenuButtonClicked();
        collect("the menu");
        // The second click closes the menu again, so its labels aren't measured a second time with
        // the connection box.
        hub->IngameHUD->OnMenuButtonClicked();
        hub->OpenConnectionProblemWindow(true);
        collect("the connection box");
        hub->Reconnected(true, 2);
        hub->ShowPaymentPanelChip();
        collect("the chip shop");
        hub->HidePaymentPanelChip();
        QuendraNetwork::V2GameOverData record;
        record.Win = true;
        record.P1MatchRewards = {{"ID_MatchReward", 100}, {"ID_WinBonus", 50}};
        hub->OpenGameOverWindow(record);
        hub->NotifyRematchRequest();
        collect("the result");
        // The video offer's captions keep a margin from its edges and stay off its turning star.
        MatchRewardsPanel& rewards = *hub->MatchResultPanel->MatchRewardPanel;
        UI::Text& caption = *rewards.FreeVideoButtonText;
        const Rect button =
            rewards.FreeVideoButtonObj->GetGameObject()->GetComponent<UI::Image>()->GetRectTransform()->CanvasRect();
        const Rect star =
            dynamic_cast<UI::RectTransform*>(rewards.VideoShineRotateAnimation->AnimatedObject.Get())->CanvasRect();
        // The button is switched on just for measuring, because this match has no video to offer.
        // It is hidden again after both captions have been tried.
        rewards.FreeVideoButtonObj->GetGameObject()->SetActive(true);
        for (const char* key : {"ID_WatchToDouble", "ID_WatchToRecover"}) {
            caption.SetText(Localization::Localize(key));
            const Rect ink = LabelFit::InkRect(&caption);
            // Six units are kept free on each side, so width and height shrink by twelve: a button
            // 200 wide leaves 188 for the caption.
            const Rect inner{button.x + 6, button.y + 6, button.width - 12, button.height - 12};
            // The intersection equals the ink only if the whole text lies inside the inner area.
            // The second half wants no common area with the star at all.
            if (Rect::Intersect(ink, inner) != ink || !Rect::Intersect(ink, star).IsEmpty())
                found += std::string("the video offer: \"") + caption.GetText() + "\" runs to its edges or its star\n";
        }
        rewards.FreeVideoButtonObj->GetGameObject()->SetActive(false);
        EXPECT_TRUE(found.empty()) << language << ":\n" << found;
    }
    // The language is set for the whole program and other tests compare English texts, so it
    // mustn't stay at the last one of the loop.
    Localization::SetCurrentLanguage("English");
}

// Takes the chat through its own input and through lines from the peer. What the peer sends is
// checked on arrival, since it needn't have come through this interface's own input.
TEST_F(MatchInterface, ChatCleansTextRefusesFloodsAndDropsBadPeerLines) {
    Build();
    EXPECT_FALSE(hub->MobileChatController->IsInitialized) << "no chat between the seats of a hot-seat match";
    Build(GameType::EightBall, false, MatchType::Normal);
    V2ChatController& chat = *hub->MobileChatController;
    ASSERT_TRUE(chat.IsInitialized);
    chat.Clock = [this] { return clock; };
    std::vector<std::pair<std::string, bool>> sent;
    // Stands in for the network: it keeps each line that is really sent, with the flag for a quick
    // message, so a refused or ignored one shows as a missing entry.
    chat.SendToMatch = [&](const std::string& text, bool quick) { sent.emplace_back(text, quick); };

    // Markup loses only its brackets; blank text is ignored; a second line within 0.5 s is refused.
    chat.ProcessChatInput("  <b>hi</b>\r\n");
    chat.ProcessChatInput(" \n ");
    Seconds(0.3);
    chat.ProcessChatInput("again");
    // The spaces and the line break around the text go and so do the angle brackets, which leaves
    // "bhi/b". The blank line and the refused one were not sent.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, bool>>{{"bhi/b", false}}));
    EXPECT_EQ(chat.PendingInput(), "again") << "the refused text stays in the input";
    EXPECT_EQ(chat.ChatList().back(), "<color=#04B404FF>Please don't flood the chat</color>");
    // Now 0.6 s have passed since the last accepted line but only 0.3 s since the refused one. The
    // text goes through, so a refusal doesn't start the wait again.
    Seconds(0.3);
    chat.ProcessChatInput("again");
    EXPECT_EQ(sent.size(), 2u);

    // The newest line is white, older ones grey; the opponent's control characters are stripped, an
    // oversized line and an unknown quick message are dropped.
    chat.PostOpponentMessage("gg\x01\x1b[2J", false);
    chat.PostOpponentMessage(std::string(2000, 'x'), false);
    chat.PostOpponentMessage("<color=red>x", true);
    // The four lines are the first text, the flood notice, "again" and the opponent's "gg".
    // Neither the oversized line nor the unknown quick message may leave a trace.
    EXPECT_EQ(chat.ChatList().size(), 4u);
    // Only the two control characters are taken out; the printable "[2J" behind the escape stays
    // as plain text. The name has a colour of its own.
    EXPECT_EQ(chat.ChatList().back(), "<color=#FFE370FF>Bo</color><color=#FFFFFFFF> : gg[2J</color>");
    const std::string& log = chat.Log();
    EXPECT_EQ(log.find("<color=#FFFFFFFF> : bhi/b"), std::string::npos);
    EXPECT_NE(log.find("<color=#716E6EFF> : bhi/b"), std::string::npos);
    EXPECT_NE(log.find("<color=#716E6EFF> : again"), std::string::npos);
    EXPECT_NE(log.find("<color=#FFFFFFFF> : gg"), std::string::npos);

    // A quick message shows as a bubble until 3 s after the latest one.
    chat.PostOpponentMessage("ID_NiceShot", true);
    Seconds(2.0);
    // The second message, 2 s after the first, starts the 3 s again. At 2.5 s after it the bubble
    // still shows, where the first alone would have ended; at 3.1 s it is gone.
    chat.PostOpponentMessage("ID_NiceShot", true);
    Seconds(2.5);
    EXPECT_GT(chat.BubbleTime(false), 0.0f);
    EXPECT_EQ(TextOf(chat.OtherPlayerChatBubleText), "Nice shot!");
    Seconds(0.6);
    EXPECT_EQ(chat.BubbleTime(false), 0.0f);
    chat.OnQuickChatItemClicked(1);
    // The key is sent and not the English text, so the receiver can show the message in its own
    // language.
    EXPECT_EQ(sent.back(), (std::pair<std::string, bool>{"ID_NiceShot", true}));
}

// A casual match allows quick messages but no typing. The checks follow that through the quick
// list, the log and the line shown while the chat is slid away.
TEST_F(MatchInterface, ChatSlidesAwayAndBackAndShowsTheLogOnlyWithFreeText) {
    Build(GameType::EightBall, false, MatchType::Normal);
    V2ChatController& chat = *hub->MobileChatController;
    ASSERT_TRUE(chat.IsInitialized);
    EXPECT_FALSE(chat.FreeText()) << "a casual match has quick messages only";
    EXPECT_EQ(chat.ChatPanel->Alpha(), 0.0f);
    EXPECT_FALSE(chat.InputField->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(chat.ChatButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(chat.ChatMinimize->GetGameObject()->ActiveSelf()) << "no log, so nothing to slide";

    // The quick list toggles, and aiming stays off while it shows.
    chat.OnQuickChatButtonClicked();
    EXPECT_EQ(chat.QuickChatPanel->Alpha(), 1.0f);
    // The wish for aiming comes while the list is open and is refused for now, but it is
    // remembered: closing the list below switches aiming on without another call.
    hub->SetEnableMouseAim(true);
    EXPECT_FALSE(hub->HitPanel.MouseAimEnabled());
    chat.OnQuickChatButtonClicked();
    EXPECT_EQ(chat.QuickChatPanel->Alpha(), 0.0f);
    EXPECT_TRUE(hub->HitPanel.MouseAimEnabled());

    // Slid away, the newest line shows on one line; two clicks bring the first state back.
    ChatMinimize& slide = *chat.ChatMinimize;
    slide.OnChatSlideButtonClicked();
    chat.PostOpponentMessage("see you", false);
    EXPECT_TRUE(slide.FakeText->GetGameObject()->ActiveSelf());
    // The log itself is hidden in a casual match, so this one line is the place where the message
    // can be read while the chat is away.
    EXPECT_NE(TextOf(slide.FakeText).find("see you"), std::string::npos);
    slide.OnChatSlideButtonClicked();
    EXPECT_FALSE(slide.IsChatSlidDown());
    EXPECT_FALSE(slide.FakeText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(chat.ChatText->GetGameObject()->ActiveSelf());
}

// Covers both ways in which an offer ends: agreed at once on a shared device, and refused in a
// live match because the play has gone on.
TEST_F(MatchInterface, CaromEndScoreOffersFollowTheTableTheAgreedScoreAndTheTurns) {
    Build(GameType::Carom, true, MatchType::Hotseat);
    hub->InitCaromScoreboard(true);
    CaromMatchPanel& panel = *hub->CaromPanel;
    EXPECT_EQ(panel.Offers(), (std::vector<int>{20, 40, 60, 80, 100, 140}));
    EXPECT_EQ(panel.EndScore(), 10);
    // Buttons and offers share their index, so the active buttons give the scores that can still
    // be offered.
    const auto shown = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < panel.Offers().size(); ++i)
            if (panel.OfferButtons()[i]->GetGameObject()->ActiveSelf()) out.push_back(panel.Offers()[i]);
        return out;
    };
    // In a hot-seat match an offer stands at once; the offers up to it go.
    hub->ScoreRelay.OpenCaromMatchSettings();
    ASSERT_TRUE(panel.IsVisible);
    // The index is that of the offer list: 2 is 60. The agreed score can only rise, so 20, 40 and
    // 60 go and 80, 100 and 140 stay. Index 5 is 140, the highest, after which nothing is left.
    panel.OnScoreOfferItemClicked(2);
    EXPECT_EQ(gm->Players()->SetScore, 60);
    EXPECT_EQ(shown(), (std::vector<int>{80, 100, 140}));
    panel.OnScoreOfferItemClicked(5);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(panel.UpdateEndScoreButton->GetGameObject()->ActiveSelf()) << "nothing left to offer";
    panel.HideCaromMatchSettings();
    EXPECT_TRUE(hub->HitPanel.MouseAimEnabled());

    const struct {
        bool ThreeCushion;
        QuendraService::Bet Bet;
        std::vector<int> Offers;
    } tables[] = {{true, QuendraService::Bet::Casual, {15, 20, 25, 30, 40, 50}},
                  {true, QuendraService::Bet::Ranked, {20, 25, 30, 40, 50, 60}},
                  {false, QuendraService::Bet::Ranked, {20, 40, 60, 80, 100, 140}}};
    for (const auto& t : tables) {
        // The same panel is set up again after its buttons were hidden by the agreed 140. Each
        // table must therefore bring back all six buttons as well as its own numbers.
        panel.InitCaromMatchOffers(t.ThreeCushion, t.Bet);
        EXPECT_EQ(panel.Offers(), t.Offers);
        EXPECT_EQ(shown(), t.Offers) << "every offer shows again";
    }

    // An open offer of the opponent is refused on the third score update after it came.
    Build(GameType::Carom, false, MatchType::Normal);
    hub->InitCaromScoreboard(true);
    hub->GetMatchScoreOffer(40);
    CaromMatchPanel& live = *hub->CaromPanel;
    EXPECT_EQ(TextOf(live.CurrentMatchEndScore), "End score : 10");
    // Counts the score updates since the offer: the first two leave it open and the third closes
    // it. They come from both sides, so updates count whoever is at the table.
    hub->UpdateCaromScore(1, 0, 1, 0, true, 1, 0);
    hub->UpdateCaromScore(1, 0, 0, 0, false, 1, 1);
    EXPECT_TRUE(live.ActiveOffer());
    hub->UpdateCaromScore(2, 0, 1, 0, true, 2, 1);
    EXPECT_FALSE(live.ActiveOffer());
    EXPECT_EQ(live.EndScore(), 10) << "a refused offer leaves the end score";
}

// Follows the connection box through its notices in the order in which a failing link brings them.
// There is a single box, so each notice has to put its own buttons and back rule in place of the
// last.
TEST_F(MatchInterface, ConnectionDialogsReplaceEachOtherAndLeaveTheResultAlone) {
    Build(GameType::EightBall, false, MatchType::Normal);
    IngameMessageBox& box = *hub->MessageBox;
    hub->OpenConnectionProblemWindow(false);
    // A notice without buttons also blocks the back key, since the player has nothing to choose
    // and must not leave it by accident.
    EXPECT_TRUE(box.BlockBackInput);
    EXPECT_TRUE(box.Current().Buttons.empty());
    // The local link drops too: the choice replaces the blocking notice.
    hub->OpenConnectionProblemWindow(true);
    EXPECT_FALSE(box.BlockBackInput);
    EXPECT_EQ(box.Current().Buttons.size(), 2u);
    EXPECT_TRUE(hub->ConnectionDialogs.IsReconnectChoicePending());
    // Back on the way with no chance left.
    hub->Reconnected(true, 0);
    EXPECT_EQ(box.Current().Text, "No reconnections left");
    // This notice has no answer either; it closes by itself within 1.6 s, and the dialogs' own
    // state must follow the box.
    Seconds(1.6);
    EXPECT_FALSE(box.IsShown());
    EXPECT_FALSE(hub->ConnectionDialogs.IsWindowVisible());

    // Over for good while the result shows: no box, only the rematch goes.
    QuendraNetwork::V2GameOverData record;
    hub->OpenGameOverWindow(record);
    // The order matters: the result is open before the session ends. The end is then told by a
    // message in the centre, and the rematch button goes because there is nobody left to accept.
    hub->NotifySessionOver();
    EXPECT_FALSE(box.IsShown());
    EXPECT_FALSE(hub->MatchResultPanel->MatchRewardPanel->RematchButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Centre().Current().Header, "The session is over");
}

// Stopping shows the start colour but keeps how far the leg had come, so colour and progress are
// two different things here.
TEST_F(MatchInterface, ColourPulseStopsAtItsFromColourAndGoesOnWhereItStopped) {
    GameObject* go = GameObject::Create("Pulse");
    auto* image = go->AddComponent<UI::Image>();
    auto* pulse = go->AddComponent<ColorAnimationController>();
    pulse->ColorGraphics = {Ref<UI::Graphic>(image)};
    pulse->FromColor = Color{0, 0, 0, 1};
    pulse->ToColor = Color{1, 1, 1, 1};
    pulse->TotalTime = 1.0f;
    pulse->SetColorAnimation(true);
    Seconds(0.5);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 0.05f);
    pulse->SetColorAnimation(false);
    // The picture goes back to black at once, although the leg stands at 0.5 s of its 1 s.
    EXPECT_EQ(image->GetColor().r, 0.0f);
    Seconds(0.5);
    EXPECT_EQ(image->GetColor().r, 0.0f) << "stopped";
    // The leg goes on from half way: half a second more ends it at ToColor, then it turns back.
    pulse->SetColorAnimation(true);
    Seconds(0.5);
    EXPECT_NEAR(image->GetColor().r, 1.0f, 0.05f);
    // The way back has begun: a quarter of a second after the turn the colour has come down from 1
    // to 0.75.
    Seconds(0.25);
    EXPECT_NEAR(image->GetColor().r, 0.75f, 0.05f);
}

// Checks the choice of text as a plain function first and then the way through the menu, the box
// and the input that hangs on them.
TEST_F(MatchInterface, QuitTextFollowsMatchTypeBetAndGameState) {
    using QuendraService::Bet;
    struct Case {
        MatchType type;
        Bet bet;
        bool over;
        const char* key;
    };
    // A finished match comes before the bet, so a ranked match that is over asks the "game over"
    // question. Against the computer a casual match asks no more than a return to the lobby, while
    // a ranked one warns as a live one does. A bet outside the known ones and a hot-seat match
    // fall back to the lobby question, whatever else is set.
    for (const Case& c : {Case{MatchType::VersusAI, Bet::Casual, false, "ID_AskReturnLobby"},
                          Case{MatchType::VersusAI, Bet::Ranked, true, "ID_QuitConfirmationMessageGameOver"},
                          Case{MatchType::VersusAI, Bet::Ranked, false, "ID_QuitConfirmationMessageRanked"},
                          Case{MatchType::Normal, Bet::Casual, true, "ID_QuitConfirmationMessageGameOver"},
                          Case{MatchType::Normal, Bet::Ranked, false, "ID_QuitConfirmationMessageRanked"},
                          Case{MatchType::Normal, Bet::Casual, false, "ID_QuitConfirmationMessageCasual"},
                          Case{MatchType::Normal, Bet::BetMax, false, "ID_AskReturnLobby"},
                          Case{MatchType::Hotseat, Bet::Ranked, false, "ID_AskReturnLobby"}})
        EXPECT_STREQ(IngameMatchEnd::GetQuitConfirmationText(c.type, c.bet, c.over), c.key);

    // The HUD's exit closes the menu and opens the box; while it shows the table takes no input.
    Build();
    IngameHUD& hud = *hub->IngameHUD;
    hud.OnMenuButtonClicked();
    EXPECT_TRUE(hud.IsMenuOpen());
    // The open menu takes the table's input. After the exit button the box holds it in turn, so
    // there is no moment between the two in which a touch reaches the cue.
    EXPECT_FALSE(CrossPlatformInput::IsGameplayInputEnabled());
    hud.OnExitButtonClicked();
    EXPECT_FALSE(hud.IsMenuOpen());
    const IngameMessageBox& box = *hub->MessageBox;
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.Current().Title, "Return to lobby");
    EXPECT_EQ(box.Current().Text, "Do you want to leave the match?");
    EXPECT_FALSE(CrossPlatformInput::IsGameplayInputEnabled());
    hub->SetEnableMouseAim(true);
    EXPECT_FALSE(hub->HitPanel.MouseAimEnabled()) << "aiming stays off under the box";
    // Button 1 is the answer to stay. It closes the box and gives back the table's input and also
    // the aiming that was asked for under the box.
    hub->MessageBox->Press(1);
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(CrossPlatformInput::IsGameplayInputEnabled());
    EXPECT_TRUE(hub->HitPanel.MouseAimEnabled());
}

// The result screen tells a signed-in games service of the wins, the level and the division it shows.
TEST_F(MatchInterface, TheResultTellsASignedInGamesServiceTheWinsLevelAndDivision) {
    Build(GameType::EightBall, false, MatchType::Normal);
    WebApiConnection* web = AttachSession();
    web->PlayerData->UserData->MatchesWon = 12;
    web->PlayerData->UserData->DivisionData = QuendraService::DivisionData{3, "Emerald", 1600, 1800};
    web->GoogleConnection = std::make_unique<GoogleConnection>(*web);
    // Build initialized the hub before there was a session or a games connection, so it is done
    // again to let the hub take up both.
    hub->Initialize();
    // Searches the smallest experience that gives level 6, so the test doesn't hold a number from
    // the level table. Level 6 lies above both level goals, 2 and 5.
    int xp = 0;
    while (QuendraService::UserData::GetLevel(xp) < 6) ++xp;
    QuendraNetwork::V2GameOverData record;
    // Both sides get the same experience, so the level told doesn't depend on which side of the
    // record is read.
    record.P1XP = record.P2XP = xp;
    using Kind = GamesService::ReportKind;
    const auto unlocked = [](std::initializer_list<const char*> ids) {
        std::vector<GamesService::Report> reports;
        for (const char* id : ids) reports.push_back({Kind::Achievement, id, 100});
        return reports;
    };
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "player-1", 1);
    GamesService::Shared().Authenticate({});
    const struct {
        const char* name;
        bool win;
        bool signedIn;
        std::vector<GamesService::Report> told;
    } cases[] = {
        {"a casual win", true, true,
         unlocked({"achievement_wins_10", "achievement_wins_5", "achievement_level_2", "achievement_level_5",
                   "achievement_division_emerald"})},
        {"a loss", false, true,
         unlocked({"achievement_level_2", "achievement_level_5", "achievement_division_emerald"})},
        {"signed out", true, false, {}},
    };
    // The signed-out case has to come last, since nothing in the loop signs in again. The reports
    // are cleared for each case, or those of the win would still be there after the loss.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.signedIn) GamesService::Shared().SignOut();
        GamesService::Shared().ClearReports();
        record.Win = c.win;
        hub->OpenGameOverWindow(record);
        // The comparison includes the order. Twelve wins reach the goals of 5 and 10; after a loss
        // the wins aren't told again, but level and division are.
        EXPECT_EQ(GamesService::Shared().Reports(), c.told);
    }
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
}

// Checks the names of both sides first and then the bars of a player who moves up, read at chosen
// moments of the animation.
TEST_F(MatchInterface, ResultProfilesNameTheSidesAndMoveThisPlayersBarsAcrossADivision) {
    // Hot-seat: the seats by number.
    Build();
    hub->OpenGameOverWindow(QuendraNetwork::V2GameOverData{});
    const MatchRewardsPanel& seats = *hub->MatchResultPanel->MatchRewardPanel;
    EXPECT_EQ(TextOf(seats.OpponentInformation->Name), "Player 2");
    // The player's own block is read after half a second, not at once like the opponent's, since
    // it belongs to the animated part.
    Seconds(0.5);
    EXPECT_EQ(TextOf(seats.PlayerProgress->Name), "Player 1");
    EXPECT_EQ(TextOf(seats.OpponentInformation->LevelText), "1");

    // A live match with a session whose game data holds the divisions; this player climbs from Silver to Gold.
    Build(GameType::EightBall, false, MatchType::Normal);
    WebApiConnection* web = AttachSession();
    web->PlayerData->GameData = std::make_shared<QuendraService::GameData>();
    web->PlayerData->GameData->Divisions =
        std::vector<QuendraService::DivisionData>{{1, "Silver", 1200, 1400}, {2, "Gold", 1400, 1600}};
    web->PlayerData->DefaultFlagTexture = Texture::Create(2, 2, Color32{1, 2, 3, 255});
    std::map<std::string, SpritePtr, std::less<>> badges;
    for (const char* name : {"Silver", "Gold"}) badges[name] = Sprite::FromTexture(Texture::Create(1, 1, Color32{}));
    // Gives the hub its badges; an unknown name yields null. The map's transparent comparison lets
    // it be searched with the string_view as it is.
    hub->DivisionSprite = [&](std::string_view name) {
        return badges.count(name) ? badges.find(name)->second : nullptr;
    };
    auto me = gm->Players()->ThisPlayer();
    auto other = gm->Players()->OtherPlayer();
    me->KorvelUserData->DivisionData = QuendraService::DivisionData{2, "Gold", 1400, 1600};
    other->KorvelUserData->DisplayName = "Bartholomew Fitzgerald";
    other->KorvelUserData->FlagShown = false;
    other->FlagTexture = Texture::Create(2, 2, Color32{});
    hub->Initialize();
    QuendraNetwork::V2GameOverData record;
    // The Elo was 1410 - 20 = 1390. In Silver, 1200 to 1400, that is 190 of 200 or 0.95; in Gold,
    // 1400 to 1600, the new 1410 is 10 of 200 or 0.05. The bar therefore runs from 0.95 to full,
    // changes the badge and starts again from 0.
    record.Win = true;
    record.P1Elo = 1410;
    record.P1EloDif = 20;
    record.P1XP = 340;
    record.P1XpDif = 40;
    hub->OpenGameOverWindow(record);
    const MatchRewardsPanel& rewards = *hub->MatchResultPanel->MatchRewardPanel;
    // The 22 letters of the full name don't fit, so it is cut to the first 16 and closed with a
    // full stop.
    EXPECT_EQ(TextOf(rewards.OpponentInformation->Name), "Bartholomew Fitz.");
    EXPECT_EQ(rewards.OpponentInformation->FlagImage->GetTexture(), web->PlayerData->DefaultFlagTexture)
        << "a hidden flag shows the default";
    PlayerProgressInformation& bars = *rewards.PlayerProgress;
    Seconds(0.5);
    EXPECT_EQ(bars.DivisionImage->GetSprite(), badges["Silver"]) << "the old division first";
    EXPECT_FALSE(bars.XPText->GetGameObject()->ActiveSelf());
    // The moments add up to 1.8 s for the bar near its end, 3.3 s for the burst and 5.8 s for the
    // rest position. A change of the animation's lengths moves these points too.
    Seconds(1.3);
    EXPECT_GT(bars.EloSlider->Value(), 0.95f) << "from the old place towards full";
    Seconds(1.5);
    EXPECT_TRUE(bars.EloAnimation->ActiveSelf()) << "the burst between the two movements";
    Seconds(2.5);
    EXPECT_EQ(bars.DivisionImage->GetSprite(), badges["Gold"]);
    EXPECT_NEAR(bars.EloSlider->Value(), 0.05f, 0.01f) << "refilled from 0 to the place in Gold";
    float fraction = 0;
    std::int32_t next = 0;
    // The expected place and level come from the same rule the game uses, so a change of the level
    // table doesn't break this check.
    const int level = QuendraService::UserData::GetLevel(fraction, next, 340);
    EXPECT_NEAR(bars.XPSlider->Value(), fraction, 0.05f);
    EXPECT_EQ(TextOf(bars.LevelText), std::to_string(level));
    EXPECT_EQ(TextOf(bars.XPText), "XP:+40");
    EXPECT_TRUE(bars.XPText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bars.EloText->GetGameObject()->ActiveSelf());
}

// Covers the numbers made up for a computer opponent, the popup of a live match, and the reduced
// block of a generated opponent.
TEST_F(MatchInterface, PlayerDetailsShowBothBlocksAndAComputerOpponentGetsDrawnStatistics) {
    const auto s = InGameDetailedPlayerInfo::GenerateStatistics(1600, 125);
    EXPECT_DOUBLE_EQ(s.WinRatio, 65.6);
    // The figures must agree with each other: 65.6 per cent of 125 matches is 82. In the 100 match
    // case below, a product that lands just under 72 in floating point must not be cut to 71.
    EXPECT_EQ(s.MatchesWon, 82);
    EXPECT_EQ(s.PlayTimeHours, 15);
    EXPECT_EQ(InGameDetailedPlayerInfo::GenerateStatistics(1600, 100).MatchesWon, 72) << "72.0 exactly";
    // One step for every full ten, kept between 0 and 10: 57 gives 5, 140 stops at 10, 9 isn't
    // enough for the first step and a negative sum gives 0.
    for (auto [sum, level] : {std::pair{57, 5}, {140, 10}, {-3, 0}, {9, 0}})
        EXPECT_EQ(InGameDetailedPlayerInfo::SummaryLevel(sum), level);

    // A shared device has no details to show.
    Build();
    hub->PlayerDetailsPanel->ShowOnPlayerTap();
    EXPECT_FALSE(hub->PlayerDetailsPanel->IsVisible);

    Build(GameType::EightBall, false, MatchType::Normal);
    // The item is built as equipped, since the slots and the power sum are about what the player
    // is using.
    const auto item = [](QuendraService::ItemClassType cls, int power) {
        QuendraService::ItemData data;
        data.ItemClass = cls;
        data.Power = power;
        data.Description = "ID_Cue";
        return QuendraService::UserItemData(data, std::nullopt, 0, true, std::nullopt);
    };
    auto other = gm->Players()->OtherPlayer();
    other->KorvelUserData->DisplayName = "Bartholomew Fitzgerald";
    other->KorvelUserData->UserItems = std::vector<QuendraService::UserItemData>{
        item(QuendraService::ItemClassType::Chalk, 17), item(QuendraService::ItemClassType::CueStick, 40)};
    hub->PlayerDetailsPanel->ShowOnPlayerTap();
    PlayerDetailsPanel& details = *hub->PlayerDetailsPanel;
    ASSERT_TRUE(details.IsVisible);
    EXPECT_FALSE(hub->HitPanel.MouseAimEnabled());
    // Aiming is asked for under the open popup and refused, but not forgotten: it comes back by
    // itself once the popup has closed.
    hub->SetEnableMouseAim(true);
    EXPECT_FALSE(hub->HitPanel.MouseAimEnabled()) << "no aiming under the popup";
    InGameDetailedPlayerInfo& right = *details.RightPlayerInfo;
    // Each block's stat rows, captions and bars, stay clear of its item slots.
    for (const InGameDetailedPlayerInfo* block : {details.LeftPlayerInfo.Get(), &right}) {
        // The rectangles are compared on the canvas, because the rows and the slots have different
        // parents and their local positions can't be compared.
        const Rect slots = dynamic_cast<UI::RectTransform*>(block->ItemSlots->GetTransform())->CanvasRect();
        for (const Transform* row : block->StatIconsParentObject->GetTransform()->Children())
            EXPECT_TRUE(Rect::Intersect(dynamic_cast<const UI::RectTransform*>(row)->CanvasRect(), slots).IsEmpty())
                << row->GetGameObject()->Name() << " under the item slots";
    }
    EXPECT_EQ(TextOf(right.NameText), "Bartholomew Fitz.");
    EXPECT_EQ(right.SummaryBars[0]->GetSprite(), right.StatSprites[5]) << "power 40 + 17 fills five of ten";
    EXPECT_TRUE(right.InGameItems[0].ItemButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(right.InGameItems[1].ItemButton->GetGameObject()->ActiveSelf()) << "no glove: an empty slot";
    EXPECT_TRUE(right.InGameItems[1].NotEquippedContent->ActiveSelf());
    EXPECT_TRUE(right.InGameItems[3].ItemButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(right.AddFriendButton->GetGameObject()->ActiveSelf());
    // Pressed twice on purpose: the button is out of use after the first press, and the request
    // stays marked as sent.
    right.OnAddFriendButtonClicked();
    right.OnAddFriendButtonClicked();
    EXPECT_TRUE(right.AddFriendSent());
    EXPECT_FALSE(right.AddFriendButton->IsInteractable()) << "one request per match";
    details.OnCloseButtonClicked();
    Seconds(0.5);
    EXPECT_FALSE(details.IsVisible);
    EXPECT_TRUE(hub->HitPanel.MouseAimEnabled()) << "aiming back once the popup has gone";

    // A generated computer opponent: name and picture; its statistics, Elo, badges, bars and slot row hidden.
    Build(GameType::EightBall, false, MatchType::VersusAI);
    // Build has made this an Online match, because it knows only two kinds. The kind has to be set
    // before the popup opens, which is when the block is filled.
    V2MatchRig::SetKind(*gm, V2MatchKind::VersusAI);
    hub->PlayerDetailsPanel->ShowOnPlayerTap();
    const InGameDetailedPlayerInfo& bot = *hub->PlayerDetailsPanel->RightPlayerInfo;
    EXPECT_FALSE(bot.StatisticsParent->ActiveSelf());
    EXPECT_FALSE(bot.EloText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bot.AddFriendButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bot.SummaryBars[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bot.ItemSlots->ActiveSelf());
    EXPECT_EQ(TextOf(bot.NameText), "Bo");
}

// A state that records being entered, standing in for a rule state of the given id.
struct RecordingState : V2IState {
    explicit RecordingState(int id) : mId(id) {}
    int ID() const override { return mId; }
    void Enter() override { ++Entered; }
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
    void NotifyTurnTimerRunout(int) override {}
    // Counts the skipped turns that reach the rules, so a test can tell one skip from two.
    void NotifyTurnSkipped(int) override { ++Skipped; }
    void NotifyTurnChanged(bool, bool) override {}
    int mId;
    int Entered = 0, Skipped = 0;
};

// A table of operations, each followed by the effect it must have on the panel it belongs to.
TEST_F(MatchInterface, ForwardingOperationsReachTheirPanelsAndControls) {
    Build();
    int replays = 0;
    const EventConnection tutorialReplayRequestedListener =
        hub->Practice.TutorialReplayRequested.Add([&replays] { ++replays; });
    GameObject* tour = hub->TutorialPanelObject.Get();
    SceneTransitionPanel* transition = hub->TransitionPanel.Get();
    ASSERT_TRUE(tour && transition);
    // The effect is a function and not a value, so it is read after the operation has run.
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::function<bool()> effect;
    };
    // The rows run in this order on one interface and build on each other: the popup must be open
    // before it can close, and aiming is taken before it is given back.
    const Case cases[] = {
        {"tour popup opens", [&] { hub->Practice.OpenTourPopup(true); }, [&] { return tour->ActiveSelf(); }},
        {"tour popup closes", [&] { hub->Practice.OpenTourPopup(false); }, [&] { return !tour->ActiveSelf(); }},
        {"the console (F1 panel) opening takes mouse aim", [&] { DeveloperOptionsPanel::ShownChanged.Invoke(true); },
         [&] { return !hub->HitPanel.MouseAimEnabled(); }},
        {"its closing gives it back", [&] { DeveloperOptionsPanel::ShownChanged.Invoke(false); },
         [&] { return hub->HitPanel.MouseAimEnabled(); }},
        {"tutorial replay asks the mode once and marks the replay", [&] { hub->TutorialReplayShot(); },
         [&] { return replays == 1 && hub->Practice.ReplayPressed(); }},
        {"lobby load shows the please-wait overlay",
         [&] {
             // One step is enough to show the overlay; by then the title has its first dot, which
             // is why the expected text ends in a full stop.
             hub->ShowSceneTransitionPanel();
             Step();
         },
         [&] {
             return transition->GetGameObject()->ActiveSelf() && transition->IsVisible &&
                    transition->Title->GetText() == Localization::Localize("ID_LoadingPleaseWait") + ".";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.operation();
        EXPECT_TRUE(c.effect());
    }
}

// Presses the same two buttons in three kinds of match. Without a server the rule states must feel
// it at once; with one they must not, and the request goes to the network instead.
TEST_F(MatchInterface, ConcedeAndSkipButtonsRouteByMatchKind) {
    struct Case {
        const char* name;
        MatchType match;
        bool hotseat, versusAI;
        bool framesEndHere;
    };
    for (const Case& c : {Case{"hot-seat", MatchType::Hotseat, true, false, true},
                          Case{"versus the computer", MatchType::VersusAI, false, true, true},
                          Case{"live", MatchType::Normal, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Build(GameType::Snooker, c.hotseat, c.match);
        // Build gives only Hotseat or Online, so the match against the computer gets its kind
        // here, before any button is pressed.
        if (c.versusAI) V2MatchRig::SetKind(*gm, V2MatchKind::VersusAI);
        V2MatchRig::Parts(*gm).GameStateManager = std::make_unique<V2StateManager>();
        // The rule states are replaced by recorders with the ids 2 and 3. State 2 is started and
        // takes the skip; state 3 is the one a conceded frame goes to, so entering it is the sign
        // that the frame has ended here.
        auto gameplay = std::make_shared<RecordingState>(2);
        auto gameover = std::make_shared<RecordingState>(3);
        gm->States()->AddState(gameplay);
        gm->States()->AddState(gameover);
        gm->States()->StartState(2);
        IngameButton& concede = *hub->ConcedeButton;
        IngameButton& skip = *hub->SkipTurnButton;
        EXPECT_FALSE(concede.GetGameObject()->ActiveSelf());
        EXPECT_FALSE(skip.GetGameObject()->ActiveSelf());

        // Skip: shown by the rules, it calls attention half a second later and skips the turn once.
        hub->SetEnableSnookerSkip(true);
        EXPECT_TRUE(skip.GetGameObject()->ActiveSelf());
        Seconds(0.6);
        EXPECT_EQ(hub->LastSound(), SoundType::IngameMatchNotif);
        // Two quick presses must skip one turn only. A second skip would hand the turn straight
        // back to the player who gave it up.
        hub->TurnButtons.OnSkipTurnButtonClicked();
        hub->TurnButtons.OnSkipTurnButtonClicked();
        EXPECT_FALSE(skip.GetGameObject()->ActiveSelf());
        EXPECT_EQ(gameplay->Skipped, c.framesEndHere ? 1 : 0) << "without a peer the turn passes here";
        EXPECT_EQ(V2MatchRig::Network(*gm).IsTurnSkipped(), !c.framesEndHere) << "a live skip waits for the server";

        // Concede: confirmed in the box, it ends the frame here or goes to the server; the button goes.
        hub->EnableConcede();
        ASSERT_TRUE(concede.GetGameObject()->ActiveSelf());
        hub->TurnButtons.OnConcedeButtonClicked();
        ASSERT_TRUE(hub->MessageBox->IsShown());
        EXPECT_EQ(hub->MessageBox->Current().Text, "Do you want to concede this frame?");
        // Button 1 cancels and leaves the concede button in place, which is why it can be pressed
        // again below. Button 0 confirms.
        hub->MessageBox->Press(1);
        EXPECT_EQ(gameover->Entered, 0) << "cancel concedes nothing";
        hub->TurnButtons.OnConcedeButtonClicked();
        hub->MessageBox->Press(0);
        EXPECT_EQ(gameover->Entered, c.framesEndHere ? 1 : 0);
        EXPECT_FALSE(concede.GetGameObject()->ActiveSelf());
        // The flag has to go with the button, or a later check of the turn could bring it back in
        // a frame already conceded.
        EXPECT_FALSE(hub->TurnButtons.ConcedeShown());
    }
}

// An offer made at the wrong moment is kept and not lost. The button's visibility and its being
// usable are then two separate things.
TEST_F(MatchInterface, ConcedeOfferedOnTheOpponentsTurnWaitsForTheNextLocalTurn) {
    Build(GameType::Snooker, false, MatchType::Normal);
    V2PlayerManager& players = *gm->Players();
    // The local player has the first turn, so passing it once puts the opponent at the table.
    players.PassTurn();
    ASSERT_FALSE(players.IsItMyTurn());
    hub->EnableConcede();
    EXPECT_FALSE(hub->ConcedeButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hub->TurnButtons.ConcedePending());
    // Another turn of the opponent doesn't use up the waiting offer; only a turn of the local
    // player shows the button.
    hub->TurnButtons.CheckConcedeButton(false);
    EXPECT_FALSE(hub->ConcedeButton->GetGameObject()->ActiveSelf());
    hub->TurnButtons.CheckConcedeButton(true);
    EXPECT_TRUE(hub->ConcedeButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hub->ConcedeButton->IsInteractable());
    hub->TurnButtons.CheckConcedeButton(false);
    EXPECT_FALSE(hub->ConcedeButton->IsInteractable()) << "shown, but not usable on the opponent's turn";
}

// First the choice as two plain functions over a table, then the same rule in the panel with a
// real manager, an advert network and a session.
TEST_F(MatchInterface, TheRewardsVideoIsOfferedOnlyWhereTheMatchAllowsIt) {
    using QuendraService::VideoAdType;
    struct Case {
        bool offline, hotseat;
        MatchType match;
        bool won, generated, ready;
        std::optional<VideoAdType> shown;
    };
    const auto ready = [](bool yes) { return [yes](VideoAdType) { return yes; }; };
    for (const Case& c : {
             Case{false, false, MatchType::Normal, true, false, true, VideoAdType::MultiplyMatchRewards},
             Case{false, false, MatchType::Normal, false, false, true, VideoAdType::RecoverTournamentEntry},
             Case{false, false, MatchType::Tournament, false, false, true, VideoAdType::RecoverTournamentEntry},
             Case{false, false, MatchType::VersusAI, true, false, true, VideoAdType::MultiplyMatchRewards},
             Case{true, false, MatchType::Normal, true, false, true, std::nullopt},
             Case{false, true, MatchType::Hotseat, true, false, true, std::nullopt},
             Case{false, false, MatchType::Friendly, true, false, true, std::nullopt},
             Case{false, false, MatchType::VersusAI, true, true, true, std::nullopt},
             Case{false, false, MatchType::Normal, true, false, false, std::nullopt},
         }) {
        // Two steps: the match and its outcome give the kind of video, and then a generated
        // opponent or a video that isn't ready can still hide the button. A win leads to doubling,
        // a loss to getting the entry back.
        const auto offer = MatchRewardsPanel::OfferedVideo(c.offline, c.hotseat, c.match, c.won);
        const bool shown = MatchRewardsPanel::ShowsVideoButton(offer, c.generated, ready(c.ready));
        EXPECT_EQ(shown, c.shown.has_value()) << EnumName(c.match) << " won " << c.won << " offline " << c.offline;
        if (c.shown && offer) {
            EXPECT_EQ(offer->Type, *c.shown);
            EXPECT_STREQ(offer->LabelKey, c.won ? "ID_WatchToDouble" : "ID_WatchToRecover");
        }
    }

    // In the panel: a ready video after a won online match is offered with its label; watching it shows the
    // multiplier beside the total, and after a loss the share of the current tier's entry fee.
    AdvertNetwork network;
    // The locator is given the address of a local object, so it has to be withdrawn before this
    // test ends; otherwise the next user would reach a destroyed network.
    ServiceLocator::Provide(&network);
    network.Init("0123abcd", {AdvertNetwork::AdUnit::RewardedVideo});
    GameObject* webObject = GameObject::Create("WebConnectionForVideos");
    auto* web = webObject->AddComponent<WebApiConnection>();
    auto* videos = webObject->AddComponent<VideoAdManager>();
    web->VideoAdManager = Ref<VideoAdManager>(videos);
    videos->Initialize(web);
    // Inactive: the claim that follows the video fails at once, without a post.
    webObject->SetActive(false);
    web->PlayerData = std::make_shared<PlayerData>();
    auto& player = *web->PlayerData;
    player.UserData = std::make_shared<QuendraService::UserData>();
    // The lost entry is found in two steps: the progress says that the player is at tier 1 in
    // eight-ball, and the tier with the same game and index holds the fee.
    QuendraService::UserTournamentProgressData progress;
    progress.GameType = GameType::EightBall;
    progress.CurrentTierIndex = 1;
    player.UserData->UserTournamentProgressList = std::vector{progress};
    player.LoginData = std::make_shared<QuendraService::LoginData>();
    Model::TournamentTierData tier;
    tier.GameType = GameType::EightBall;
    tier.TierIndex = 1;
    tier.EntryChipFee = 500;
    tier.IsEnabled = true;
    player.LoginData->TournamentTierData = std::vector{tier};
    player.GameData = std::make_shared<QuendraService::GameData>();
    player.GameData->VideoAdsData = QuendraService::VideoAdsData{};
    // The list is optional and has to exist before the loop can add to it.
    player.GameData->UserVideoAdsData.emplace();
    // The value means something different for each kind: a factor of 2 for the rewards, and a
    // share of 0.5 for the fee, so 0.5 * 500 = 250 chips.
    for (const auto& [type, value] :
         {std::pair{VideoAdType::MultiplyMatchRewards, 2.0f}, std::pair{VideoAdType::RecoverTournamentEntry, 0.5f}}) {
        QuendraService::VideoAdData ad;
        ad.Type = type;
        ad.Value = value;
        player.GameData->VideoAdsData->VideoAds.push_back(ad);
        QuendraService::UserVideoAdsData counter;
        counter.AdType = type;
        counter.CountRemaining = 3;
        player.GameData->UserVideoAdsData->push_back(counter);
    }
    QuendraNetwork::V2GameOverData record;
    record.P1MatchRewards = {{"ID_MatchReward", 100}, {"ID_WinBonus", 50}};
    for (const bool won : {true, false}) {
        Build(GameType::EightBall, false, MatchType::Normal);
        // Every Build makes a new match without a connection, so the shared one is attached again;
        // its counters and the network go on from the round before.
        V2MatchRig::Parts(*gm).WebConnection = Ref<WebApiConnection>(web);
        record.Win = won;
        hub->OpenGameOverWindow(record);
        MatchRewardsPanel& rewards = *hub->MatchResultPanel->MatchRewardPanel;
        ASSERT_TRUE(rewards.FreeVideoButtonObj->GetGameObject()->ActiveSelf()) << won;
        EXPECT_TRUE(rewards.VideoShineRotateAnimation->IsRotating());
        EXPECT_EQ(TextOf(rewards.FreeVideoButtonText), won ? "Watch to double" : "Watch to recover");
        rewards.OnFreeVideoClickedButton();
        // The network outlives the rounds, so its count goes on: 1 after the win, 2 after the
        // loss.
        EXPECT_EQ(network.RewardedVideosShown(), won ? 1 : 2);
        EXPECT_FALSE(rewards.FreeVideoButtonObj->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(rewards.VideoShineRotateAnimation->IsRotating());
        // The rewards are 150 in both rounds. A win shows the factor beside them, a loss the 250
        // chips that come back.
        EXPECT_EQ(TextOf(rewards.TotalReward.AmountText), won ? "150 x 2" : "150 + 250");
        EXPECT_EQ(videos->LastVideoAdType(),
                  won ? VideoAdType::MultiplyMatchRewards : VideoAdType::RecoverTournamentEntry);
    }
    // Without a video left the button stays hidden.
    for (auto& counter : *player.GameData->UserVideoAdsData) counter.CountRemaining = 0;
    Build(GameType::EightBall, false, MatchType::Normal);
    V2MatchRig::Parts(*gm).WebConnection = Ref<WebApiConnection>(web);
    hub->OpenGameOverWindow(record);
    EXPECT_FALSE(hub->MatchResultPanel->MatchRewardPanel->FreeVideoButtonObj->GetGameObject()->ActiveSelf());
    ServiceLocator::Withdraw(&network);
    // The event is static and outlives this test, so its listeners are removed; they belong to
    // objects that end with it.
    QuendraIronSource::RewardedVideoAdRewarded.Clear();
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// Every key the game's code names is in the shipped English file, so no screen shows a raw key.
TEST(EnglishTexts, HoldEveryKeyTheScreensUse) {
    Localization::SetLanguages(BuiltInLanguages::Files());
    Localization::SetCurrentLanguage("English");
    // Matches a complete quoted literal and captures the key without its quotes. A key put
    // together from pieces is therefore not found, except for its quoted first part ending in an
    // underscore.
    const std::regex key("\"(ID_[A-Za-z0-9_]+)\"");
    std::set<std::string> missing;
    // Counts the keys found, since a search that matched nothing would also report nothing
    // missing.
    int seen = 0;
    for (const char* folder : {"/src", "/content", "/app"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(QUENDRA_SOURCE_DIR) + folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            // The extra parentheses around the first iterator are needed: without them the line
            // would declare a function. The text is kept in a variable because the regex iterators
            // point into it.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
                ++seen;
                std::string name = (*it)[1].str();
                // A key ending in "_" is a prefix the code completes with a number; its first member stands for it.
                if (name.back() == '_') name += "1";
                // Localize gives back the key itself when there is no text for it, so equal
                // strings mean a missing entry. The set names each one once, however often the
                // code uses it.
                if (Localization::Localize(name) == name) missing.insert(name);
            }
        }
    EXPECT_GT(seen, 50);
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

} // namespace
} // namespace Quendra
