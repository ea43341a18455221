// The in-match challenge messages on a real eight-ball challenge: the first step's welcome leads to the
// step's goal and starts the timer only then; a failed step offers what the ticket rule allows.
#include <gtest/gtest.h>
#include "frame/localization/localization.h"
#include "tests/src/match/real_table_match.h"

#include "content/match/local_match_launcher.h"
#include "match/v2_instantiator.h"
#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_game_stats_panel.h"
#include "modes/challenge_manager.h"
#include "modes/challenges/challenge_progress_book.h"
#include "modes/ingame_challenge_panel.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::ChallengeItemType;

struct ChallengePanelTest : ::testing::Test, Testing::RealTableMatch {
    V2KorvelGameManager* gm = nullptr;
    ChallengeManager* manager = nullptr;
    IngameChallengePanel* panel = nullptr;
    void SetUp() override {
        Input::Reset();
        Input::AttachTo(engine);
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::SoloChallenge;
        LocalMatchLauncher::Launch(options);
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2KorvelGameManager>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsGameStarted; }, 600));
        manager = gm->TableInstantiator->SelectedTable()->GetComponentInChildren<ChallengeManager>();
        panel = GameObject::Find("IngameChallengePanel")->GetComponent<IngameChallengePanel>();
    }
    void TearDown() override {
        Input::Detach();
        Input::Reset();
    }
    IngameMessageBox& Box() { return *gm->IngameUIManager->MessageBox; }
    QuendraService::UserData& User() { return *gm->WebConnection->PlayerData->UserData; }
    void GiveTickets(int amount) {
        QuendraService::ItemData ticket(Guid(), QuendraService::ItemClassType::Ticket, "Ticket", "", 0, 0, 0, 0, 0, "",
                                        std::nullopt, QuendraService::ItemRarityType::Undefined);
        User().UserItems->push_back(QuendraService::UserItemData(ticket, std::nullopt, amount, false, std::nullopt));
    }
};

TEST_F(ChallengePanelTest, WelcomeLeadsToTheGoalAndOnlyItsStartRunsTheTimer) {
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().Current().Title, "WELCOME");
    Box().Press(0);
    Step(20);
    EXPECT_NE(Box().Current().Text.find("You have 0 tickets"), std::string::npos) << Box().Current().Text;
    Box().Press(0);
    Step(20);
    EXPECT_EQ(Box().Current().Title, "STEP 1");
    EXPECT_NE(Box().Current().Text.find("shots left"), std::string::npos) << "the eight-ball step has a shot limit";
    EXPECT_FALSE(manager->IsTimerRunning());
    const int before = manager->Rules()->TimeLeft();
    Step(180);
    EXPECT_EQ(manager->Rules()->TimeLeft(), before) << "no time passes before the start";
    Box().Press(0);
    EXPECT_TRUE(manager->IsTimerRunning());
    Step(130);
    EXPECT_EQ(manager->Rules()->TimeLeft(), before - 2);
    EXPECT_NE(panel->StatsText().find("Time left : " + std::to_string(before - 2)), std::string::npos)
        << panel->StatsText();
    // The step with a shot limit shows the time-and-shots block alone.
    ASSERT_EQ(panel->GameStats.Get(), panel->GameStatsWithShotLimit.Get());
    EXPECT_TRUE(panel->GameStats->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->GameStatsSnooker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->GameStats->TimeLeftText->GetText(), std::to_string(before - 2));
    EXPECT_EQ(panel->GameStats->ShotsLeftTitleText->GetText(), "Shots left : ");
}

TEST_F(ChallengePanelTest, AFailedStepOffersWhatTheTicketRuleAllows) {
    struct Case {
        const char* what;
        bool completed;
        int tickets;
        bool offline;
        size_t buttons;
        const char* textEnd;
        bool retryTakesTicket;
        NewLobbyInitState reason;
    } cases[] = {
        {"completed before: a free retry", true, 0, true, 2, "step.", false, NewLobbyInitState::Normal},
        {"a ticket left: the retry costs it", false, 3, false, 2, "step.", true, NewLobbyInitState::Normal},
        {"offline without tickets", false, 0, true, 1, "more tickets.", false, NewLobbyInitState::Challenge},
        {"online without tickets", false, 0, false, 1, "try again.", false, NewLobbyInitState::ChallengeFailed},
    };
    WebApiConnection& web = *gm->WebConnection;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().ChallengeProgress.emplace();
        User().UserItems.emplace();
        if (c.completed) UI::ChallengeProgressBook::RecordAccepted(User(), ChallengeItemType::Zuhmel, 0, 2);
        if (c.tickets) GiveTickets(c.tickets);
        WebApiConnection::IsOfflineModeEnabled = c.offline;
        web.LobbyInitState = NewLobbyInitState::Normal;
        panel->ShowFailMessage();
        const auto& shown = Box().Current();
        EXPECT_EQ(shown.Title, "FAILED");
        ASSERT_EQ(shown.Buttons.size(), c.buttons);
        EXPECT_EQ(shown.Text.substr(shown.Text.size() - std::string(c.textEnd).size()), c.textEnd) << shown.Text;
        EXPECT_EQ(shown.Buttons[0].Name.find(Localization::Localize("ID_Ticket")) != std::string::npos, c.retryTakesTicket)
            << shown.Buttons[0].Name;
        EXPECT_EQ(web.LobbyInitState, c.reason);
    }
    WebApiConnection::IsOfflineModeEnabled = true;
}

} // namespace
} // namespace Quendra
