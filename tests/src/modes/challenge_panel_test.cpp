// The in-match challenge messages on a real eight-ball challenge: the first step's welcome leads to the
// step's information popup, whose start alone runs the timer; a failed step offers what the ticket rule
// allows; a success shows its stars one after another and its ticket button opens the next step.
#include <gtest/gtest.h>
#include "frame/localization/localization.h"
#include "tests/src/match/real_table_match.h"

#include "content/match/local_match_launcher.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "modes/challenge_info_popup_panel.h"
#include "modes/challenge_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_game_stats_panel.h"
#include "modes/challenge_manager.h"
#include "modes/challenges/challenge_progress_book.h"
#include "modes/ingame_challenge_panel.h"
#include "platform/engine/game_object.h"
#include "platform/core/service_locator.h"
#include "platform/input/input.h"
#include "platform/services/advert_network.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "records/web/game_data.h"
#include "records/web/video_ads_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::ChallengeItemType;

// Launches a solo challenge match through the real launcher for each test, then drives the message
// box and information popup by calling their handlers directly. A box press starts a hide that
// takes several steps, and what comes next (another message or the popup) opens only after it, so
// the tests step the engine between pressing and checking. Results are read from the widgets, the
// manager's timer and step index, and the web connection's lobby state. User data, tickets and the
// static offline flag are shared inputs that decide which buttons a box offers, so tests set them
// before showing a message.
struct ChallengePanelTest : ::testing::Test, Testing::RealTableMatch {
    // These three point into the launched match; SetUp finds them and the fixture never deletes
    // them.
    V2MatchView* gm = nullptr;
    ChallengeManager* manager = nullptr;
    IngameChallengePanel* panel = nullptr;
    void SetUp() override {
        // Input is global, so it is cleared before being attached to this test's engine, and
        // TearDown detaches and clears it again.
        Input::Reset();
        Input::AttachTo(engine);
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::SoloChallenge;
        LocalMatchLauncher::Launch(options);
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
        // The manager and panel are looked up only once the match has started. If this wait fails,
        // the assertion ends SetUp and the test body does not run, while TearDown still does.
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        manager = gm->Table()->GetComponentInChildren<ChallengeManager>();
        panel = GameObject::Find("IngameChallengePanel")->GetComponent<IngameChallengePanel>();
    }
    void TearDown() override {
        Input::Detach();
        Input::Reset();
    }
    // Both accessors dereference the panel, so they can be used only after SetUp has found it.
    ChallengeMessageBox& Box() { return *panel->ChallengeMessage; }
    ChallengeInfoPopupPanel& Popup() { return *panel->InfoPopup; }
    // Presses a box button and waits for the box's hide to finish.
    void PressAndWait(int index) {
        // The press only begins the hide. The two steps after the wait leave room for whatever
        // follows the box to open, such as the ticket explanation after the welcome.
        Box().Press(index);
        ASSERT_TRUE(StepUntil([&] { return !Box().IsHiding(); }, 120));
        Step(2);
    }
    QuendraService::UserData& User() { return *gm->Web()->PlayerData->UserData; }
    // Adds a further ticket entry instead of replacing earlier ones, so amounts build up until a
    // test empties UserItems. The list must already exist, because it is dereferenced here.
    void GiveTickets(int amount) {
        QuendraService::ItemData ticket(Guid(), QuendraService::ItemClassType::Ticket, "Ticket", "", 0, 0, 0, 0, 0, "",
                                        std::nullopt, QuendraService::ItemRarityType::Undefined);
        User().UserItems->push_back(QuendraService::UserItemData(ticket, std::nullopt, amount, false, std::nullopt));
    }
};

TEST_F(ChallengePanelTest, WelcomeLeadsToThePopupAndOnlyItsStartRunsTheTimer) {
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().Current().Title, "WELCOME");
    EXPECT_FALSE(Box().IsRedGlow());
    // Checked while the welcome is still up, as the following press needs the same message in
    // place.
    gm->Interface().Get()->GoBack();
    EXPECT_FALSE(gm->Interface().Get()->MessageBox->IsShown()) << "device back opens no quit box under the message";
    PressAndWait(0);
    ASSERT_TRUE(Box().IsShown()) << "the ticket explanation follows the hidden welcome";
    EXPECT_NE(Box().Current().Text.find("You have 0 tickets"), std::string::npos) << Box().Current().Text;
    EXPECT_FALSE(Popup().IsVisible) << "the popup waits until the box has hidden";
    PressAndWait(0);
    EXPECT_FALSE(Box().IsShown());
    ASSERT_TRUE(Popup().IsVisible);
    EXPECT_EQ(Popup().HeaderText->GetText(), "STEP 1");
    EXPECT_EQ(Popup().DescriptionText->GetText(), Localization::Localize("ID_ChallengeWithShotLimit"));
    EXPECT_TRUE(Popup().ShotsContainer->ActiveSelf()) << "the eight-ball step has a shot limit";
    EXPECT_FALSE(Popup().TargetScoreContainer->ActiveSelf());
    const UI::ChallengeStepData& step = *manager->ChallengeStep();
    // The expected number comes from the step's own data, so a rebalanced level does not break the
    // check.
    EXPECT_EQ(Popup().TwoStarShotsText->GetText(), std::to_string(step.TwoStarsRequirement.LeftoverAttemptCount));
    EXPECT_TRUE(Popup().IsStartButtonShown());
    EXPECT_FALSE(Popup().IsCloseButtonShown());
    EXPECT_FALSE(manager->IsTimerRunning());
    // Sampled before the start as the baseline for the later countdown: 130 steps of running time
    // must bring it down by exactly 2.
    const int before = manager->Rules()->TimeLeft();
    // Longer than the 130 steps that later cost two seconds, so a timer already running could not
    // go unnoticed here.
    Step(180);
    EXPECT_EQ(manager->Rules()->TimeLeft(), before) << "no time passes before the start";
    // Back on the popup opened to start a step starts it.
    Popup().BackInput();
    EXPECT_TRUE(manager->IsTimerRunning());
    Step(130);
    EXPECT_EQ(manager->Rules()->TimeLeft(), before - 2);
    EXPECT_NE(panel->StatsText().find("Time left : " + std::to_string(before - 2)), std::string::npos)
        << panel->StatsText();
    // The step with a shot limit shows the time-and-shots block alone.
    ASSERT_EQ(panel->GameStats.Get(), panel->GameStatsWithShotLimit.Get());
    // Both blocks are checked, because the right one being active would not show that the snooker
    // one is off.
    EXPECT_TRUE(panel->GameStats->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->GameStatsSnooker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->GameStats->TimeLeftText->GetText(), std::to_string(before - 2));
    EXPECT_EQ(panel->GameStats->ShotsLeftTitleText->GetText(), "Shots left : ");

    // The information button only shows the step: back closes it and the timer keeps its course.
    Step(40);
    // The same popup has two modes: opened for information it has a close button and no start
    // button, the reverse of the card that begins a step.
    Popup().ShowInfo();
    EXPECT_TRUE(Popup().IsCloseButtonShown());
    EXPECT_FALSE(Popup().IsStartButtonShown());
    const int running = manager->Rules()->TimeLeft();
    Popup().BackInput();
    ASSERT_TRUE(StepUntil([&] { return !Popup().IsVisible; }, 120));
    // Closing may take up to 120 steps, in which the timer may tick on, so the value may be lower
    // but not higher. A restart would put it back above the sampled value.
    EXPECT_LE(manager->Rules()->TimeLeft(), running) << "closing the card restarts nothing";

    // A snooker step: the target row and the snooker description in place of the shot-limit one.
    UI::SnookerChallengeStepData snooker(step, 25, 0);
    // The index selects the description text, while the step's type supplies the target score of
    // 25.
    snooker.ChallengeIndex = static_cast<int>(ChallengeItemType::Snooker);
    // The popup is given the address of a local step, and FillInfo redraws from it without
    // reopening the card.
    Popup().ChallengeStep = &snooker;
    Popup().FillInfo();
    EXPECT_TRUE(Popup().TargetScoreContainer->ActiveSelf());
    EXPECT_EQ(Popup().TargetScoreText->GetText(), "25");
    EXPECT_EQ(Popup().DescriptionText->GetText(), Localization::Localize("ID_SnookerChallengeDescription"));
    // Pocketless tables: a point on every shot, never "pocket every ball".
    for (const auto& [set, key] : {std::pair{ChallengeItemType::Carom, "ID_CaromChallengeDescription"},
                                   std::pair{ChallengeItemType::ThreeCushion, "ID_ThreeCushionChallengeDescription"}}) {
        UI::PocketlessChallengeStepData pocketless(step, 3);
        pocketless.ChallengeIndex = static_cast<int>(set);
        Popup().ChallengeStep = &pocketless;
        Popup().FillInfo();
        // The next check has Localize on both sides, so it would also pass for a key that came
        // back untranslated; this one rules that out.
        EXPECT_NE(Localization::Localize(key), key) << "every language has the text";
        EXPECT_EQ(Popup().DescriptionText->GetText(), Localization::Localize(key));
    }
    // The popup still points at the loop's last local step, which no longer exists, so the
    // manager's own step is put back.
    Popup().ChallengeStep = manager->ChallengeStep();
}

TEST_F(ChallengePanelTest, AFailedStepOffersWhatTheTicketRuleAllows) {
    // One row per outcome of the ticket rule. Being completed before outweighs having no tickets,
    // even offline; a ticket gives a marked retry; without either, being offline or online decides
    // the closing words and the lobby state.
    struct Case {
        const char* what;
        bool completed;
        int tickets;
        bool offline;
        bool ticketButton;
        bool ticketMark;
        const char* textEnd;
        NewLobbyInitState reason;
    } cases[] = {
        {"completed before: a free retry", true, 0, true, true, false, "step.", NewLobbyInitState::Normal},
        {"a ticket left: the retry costs it", false, 3, false, true, true, "step.", NewLobbyInitState::Normal},
        {"offline without tickets", false, 0, true, false, false, "more tickets.", NewLobbyInitState::Challenge},
        {"online without tickets", false, 0, false, false, false, "try again.", NewLobbyInitState::ChallengeFailed},
    };
    WebApiConnection& web = *gm->Web();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress and items are replaced with empty ones for each row, otherwise the first row's
        // completion or the second row's 3 tickets would carry over and change the later results.
        User().ChallengeProgress.emplace();
        User().UserItems.emplace();
        if (c.completed) UI::ChallengeProgressBook::RecordAccepted(User(), ChallengeItemType::Zuhmel, 0, 2);
        // A row with 0 tickets adds no ticket entry at all, rather than an entry with an amount of
        // zero.
        if (c.tickets) GiveTickets(c.tickets);
        WebApiConnection::IsOfflineModeEnabled = c.offline;
        // Reset before the message is shown, so the state compared at the end of the row was not
        // left by the previous one.
        web.LobbyInitState = NewLobbyInitState::Normal;
        panel->ShowFailMessage();
        const auto& shown = Box().Current();
        EXPECT_EQ(shown.Title, "FAILED");
        EXPECT_TRUE(Box().IsRedGlow());
        EXPECT_EQ(Box().IsTicketButtonShown(), c.ticketButton);
        EXPECT_EQ(Box().IsTicketMarkShown(), c.ticketMark);
        // Every box has a free way back to the lobby; the ticket box beside its retry.
        ASSERT_EQ(shown.Buttons.size(), 1u);
        if (c.ticketButton) {
            // The listed button is the way out; the ticket retry is a separate button with its own
            // handler, which is why the list holds one entry even when a retry is offered.
            EXPECT_EQ(shown.Buttons[0].Name, Localization::Localize("ID_ReturnToLobby"));
        }
        // Compares only the tail of the message: for "step." the last 5 characters. The text must
        // be at least as long as the expected ending, since substr throws on a start beyond the
        // end.
        EXPECT_EQ(shown.Text.substr(shown.Text.size() - std::string(c.textEnd).size()), c.textEnd) << shown.Text;
        EXPECT_EQ(web.LobbyInitState, c.reason);
    }
    // A retry from the ticket box starts the step again and hides the box.
    User().ChallengeProgress.emplace();
    // The last row left the user online with no items, so this ticket is what makes the box offer
    // a retry.
    GiveTickets(1);
    panel->ShowFailMessage();
    // After a failure this handler restarts the current step, despite its name; after a success
    // the same handler moves to the next one.
    Box().OnNextStepWithTicketClicked();
    EXPECT_TRUE(manager->IsTimerRunning());
    ASSERT_TRUE(StepUntil([&] { return !Box().IsShown(); }, 120)) << Box().Current().Title;
    // Leaving from the ticket box spends no ticket.
    User().ChallengeProgress.emplace();
    GiveTickets(1);
    panel->ShowFailMessage();
    // Read after the message is up, so the comparison covers just the click on the way out.
    const int before = gm->ChallengeTokens();
    // Showing a failure can itself write this state, so it is cleared to prove that the button
    // sets it.
    web.LobbyInitState = NewLobbyInitState::Normal;
    ASSERT_EQ(Box().Current().Buttons.size(), 1u);
    Box().Current().Buttons[0].ClickEvent();
    EXPECT_EQ(web.LobbyInitState, NewLobbyInitState::Challenge) << "back to the challenge's steps";
    EXPECT_EQ(gm->ChallengeTokens(), before);
    WebApiConnection::IsOfflineModeEnabled = true;
}

TEST_F(ChallengePanelTest, ASuccessShowsItsStarsInTurnAndTheTicketButtonOpensTheNextStep) {
    PressAndWait(0);
    PressAndWait(0);
    Popup().OnClickStart();
    ASSERT_TRUE(StepUntil([&] { return !Popup().IsVisible; }, 120));
    GiveTickets(2);
    // Offline: the next-step message first, the stars over it.
    WebApiConnection::IsOfflineModeEnabled = true;
    // The manager's events are raised by hand in place of playing the step: first the success with
    // its 3 stars, then the finished upload. The box is checked after both.
    manager->StepSucceeded.Invoke(3);
    manager->UploadFinished.Invoke(true);
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().Current().Title, "SUCCESS");
    EXPECT_TRUE(Box().IsTicketButtonShown());
    EXPECT_TRUE(Box().IsTicketMarkShown()) << "the next step has not been completed";
    ASSERT_EQ(Box().Current().Buttons.size(), 1u) << "a free retry of the step just completed";
    EXPECT_EQ(Box().Current().Buttons[0].Name, Localization::Localize("ID_Retry"));
    // Tells whether the star's object is active, with indices counted from 0 on the left of the
    // box's list.
    auto shown = [&](int i) { return Box().Stars[static_cast<size_t>(i)]->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(Box().StarsContainer->ActiveSelf());
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(StepUntil([&] { return shown(0); }, 240));
    EXPECT_TRUE(Box().SuccessPlayed());
    EXPECT_FALSE(shown(1)) << "the stars come one after another";
    // Waits for all 3 stars to finish growing before their placement is compared; only the middle
    // one, index 1, stands higher.
    ASSERT_TRUE(StepUntil([&] { return Box().StarsGrown() == 3; }, 480));
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(Box().IsStarHigher(0));
    EXPECT_TRUE(Box().IsStarHigher(1));
    EXPECT_FALSE(Box().IsStarHigher(2));

    Box().OnNextStepWithTicketClicked();
    // The step index moves on at once, while the popup still has to wait for the box to hide.
    EXPECT_EQ(manager->ChallengeGame()->LastPlayedStepIndex, 1);
    EXPECT_FALSE(Popup().IsVisible) << "the popup opens once the box has hidden";
    ASSERT_TRUE(StepUntil([&] { return Popup().IsVisible; }, 120));
    EXPECT_FALSE(Box().IsShown());
    EXPECT_FALSE(Box().BeginNextSteOnHide);
    // Headers count from 1, so step index 1 reads as step 2.
    EXPECT_EQ(Popup().HeaderText->GetText(), "STEP 2");
    EXPECT_TRUE(Popup().IsStartButtonShown());
    EXPECT_FALSE(Popup().IsCloseButtonShown());
    Popup().BackInput();
    EXPECT_TRUE(manager->IsTimerRunning()) << "the next step's start begins the step";
    EXPECT_EQ(manager->Rules()->Step().StepIndex, 1);
}

// Out of tickets online, a rewarded video stands in for the ticket: the box offers it, the video plays
// through the advert network, and its reward retries the failed step or opens the next one.
TEST_F(ChallengePanelTest, AVideoWatchedForTheMissingTicketRetriesOrOpensTheNextStep) {
    // The locator is handed the address of this local, so the network has to be withdrawn before
    // the test returns. It is provided before the ad service is initialized.
    AdvertNetwork network;
    ServiceLocator::Provide(&network);
    QuendraIronSource::Instance()->Initialize("player");
    WebApiConnection& web = *gm->Web();
    auto* videos = web.GetGameObject()->AddComponent<VideoAdManager>();
    videos->Initialize(&web);
    // The ad settings below are written into this object, so one is created if the user has none.
    if (!web.PlayerData->GameData) web.PlayerData->GameData = std::make_shared<QuendraService::GameData>();
    QuendraService::VideoAdData ad;
    ad.Type = QuendraService::VideoAdType::ContinueChallenge;
    QuendraService::VideoAdsData ads;
    ads.VideoAds.push_back(ad);
    web.PlayerData->GameData->VideoAdsData = ads;
    // An offer needs two matching records: the placement in the game data and this user's counter
    // for the same type. The counter has 5 views left and a cooldown that ends now, so neither
    // limit holds the video back.
    QuendraService::UserVideoAdsData counter;
    counter.AdType = QuendraService::VideoAdType::ContinueChallenge;
    counter.CountRemaining = 5;
    counter.CoolsDownAt = DateTime::UtcNow();
    web.PlayerData->GameData->UserVideoAdsData = std::vector<QuendraService::UserVideoAdsData>{counter};
    // Goes through the player data on each call, so it gives the current count and not a copy
    // taken here.
    const auto remaining = [&] { return web.PlayerData->GameData->UserVideoAdsData->front().CountRemaining; };

    PressAndWait(0);
    PressAndWait(0);
    Popup().OnClickStart();
    ASSERT_TRUE(StepUntil([&] { return !Popup().IsVisible; }, 120));
    // Being online with no progress and no tickets is the case that otherwise sends the player
    // back to the lobby.
    WebApiConnection::IsOfflineModeEnabled = false;
    User().ChallengeProgress.emplace();
    User().UserItems.emplace();
    web.LobbyInitState = NewLobbyInitState::Normal;

    // A failed step: the video's reward starts the step again, and the player stays in the match.
    panel->ShowFailMessage();
    ASSERT_TRUE(Box().IsVideoButtonShown());
    EXPECT_FALSE(Box().IsTicketButtonShown());
    EXPECT_NE(Box().Current().Text.find(Localization::Localize("ID_WatchVideoTryAgain")), std::string::npos);
    // The checks below run without stepping the engine: the video plays through and pays its
    // reward within this call.
    Box().OnVideoClicked();
    EXPECT_EQ(network.RewardedVideosShown(), 1);
    EXPECT_EQ(remaining(), 4) << "the placement's count goes down with the video";
    EXPECT_TRUE(manager->IsTimerRunning());
    EXPECT_EQ(manager->ChallengeGame()->LastPlayedStepIndex, 0);
    // With a video on offer the failure leaves the lobby state alone, unlike the same failure
    // without one, which sets ChallengeFailed.
    EXPECT_EQ(web.LobbyInitState, NewLobbyInitState::Normal);
    ASSERT_TRUE(StepUntil([&] { return !Box().IsShown(); }, 120));

    // A success without the ticket for the next step: the video opens it.
    manager->StepSucceeded.Invoke(2);
    manager->UploadFinished.Invoke(true);
    ASSERT_TRUE(Box().IsShown());
    ASSERT_TRUE(Box().IsVideoButtonShown());
    EXPECT_NE(Box().Current().Text.find(Localization::Localize("ID_WatchVideoNextStep")), std::string::npos);
    Box().OnVideoClicked();
    // The network counts over the whole test, so this second video makes 2.
    EXPECT_EQ(network.RewardedVideosShown(), 2);
    EXPECT_EQ(manager->ChallengeGame()->LastPlayedStepIndex, 1);
    ASSERT_TRUE(StepUntil([&] { return Popup().IsVisible; }, 120)) << "the next step's popup";

    // Without fill the box has no video to offer and leads back to the lobby.
    network.SetFill(false);
    panel->ShowFailMessage();
    EXPECT_FALSE(Box().IsVideoButtonShown());
    EXPECT_EQ(web.LobbyInitState, NewLobbyInitState::ChallengeFailed);
    ServiceLocator::Withdraw(&network);
    // This event is static and outlives the test, so its handlers are cleared to keep later tests
    // from calling into this match's objects.
    QuendraIronSource::RewardedVideoAdRewarded.Clear();
    WebApiConnection::IsOfflineModeEnabled = true;
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The set's host beside the box follows the message; a set without its picture shows no host at all.
TEST_F(ChallengePanelTest, TheSetsHostFollowsTheMessageAndAMissingPictureHidesIt) {
    ASSERT_TRUE(panel->CelebrityImage);
    // Sprite names contain the set's index, so it is taken from the current step instead of being
    // fixed here.
    const std::string set = std::to_string(manager->ChallengeGame()->Step->ChallengeIndex);
    const auto shown = [&]() -> std::string {
        const UI::Image* image = panel->CelebrityImage.Get();
        // A host counts as hidden either when its object is inactive or when it has no sprite, so
        // the checks do not depend on how the panel hides it.
        if (!image->GetGameObject()->ActiveSelf() || !image->GetSprite()) return "hidden";
        return image->GetSprite()->Name;
    };
    EXPECT_EQ(shown(), "UI_Celebrity_Challenge_" + set + "_Welcome");
    // The host stands beside the message, not over its first letters.
    const Rect host = panel->CelebrityImage->GetRectTransform()->ScreenRect();
    const Rect text = Box().DescriptionText->GetRectTransform()->ScreenRect();
    // Both rectangles are in screen space, so the text's left edge can be compared directly with
    // the picture's right edge.
    EXPECT_GE(text.XMin(), host.XMax()) << "the picture covers the message's left edge";
    panel->ShowFailMessage();
    EXPECT_EQ(shown(), "UI_Celebrity_Challenge_" + set + "_Fail");
    panel->ShowChallengeCompletedMessage();
    EXPECT_EQ(shown(), "UI_Celebrity_Challenge_" + set + "_Success");
    // Drops just the failure picture and leaves the others. The success host was shown last, so a
    // panel that kept its old sprite when none matches would fail the final check.
    std::erase_if(panel->CelebritySprites, [&](const SpritePtr& s) { return s->Name.ends_with("_Fail"); });
    panel->ShowFailMessage();
    EXPECT_EQ(shown(), "hidden");
}

} // namespace
} // namespace Quendra
