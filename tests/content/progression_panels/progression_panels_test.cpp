// The season, tournament and popup panels in the lobby scene as the game builds it, stepped headless.
#include <gtest/gtest.h>

#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/text.h"
#include "progression/level_up_panel.h"
#include "progression/round_entry_panel.h"
#include "web/player_data.h"
#include "web/records/login_data.h"
#include "web/records/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using P = PanelType;

struct ProgressionPanelsTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    LobbyManager* lobby = nullptr;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        WebApiConnection::IsOfflineModeEnabled = true;
        LoadingScene::LoadBuiltInLanguage();
        GameObject* webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        web->PlayerData =
            std::make_shared<PlayerData>(QuendraService::UserData(), QuendraService::LoginData(), nullptr);
        SceneManager::RegisterScene(1, "Lobby", [this](Scene) { lobby = LobbyScene::Build(); });
        SceneManager::LoadScene(1);
        Frames(2);
        ASSERT_TRUE(lobby);
    }
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    void Settle() { Frames(40); }
    std::string TextOf(const char* name) { return GameObject::Find(name)->GetComponent<UI::Text>()->GetText(); }
};

TEST_F(ProgressionPanelsTest, LevelUpsQueuedBeforeTheLobbyShowsThemComeOneAfterAnotherInOrder) {
    UI::PopupQueueManager* queue = lobby->PopupQueue();
    ASSERT_NE(queue, nullptr);
    queue->AddToQueue(P::LevelUpPanel, QuendraNetwork::LevelUpData(4, 7, 12, 40), false);
    queue->AddToQueue(P::LevelUpPanel, QuendraNetwork::LevelUpData(7, 8, 3, 43), false);
    lobby->EngagePopupQueue();
    Frames(5);
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::LevelUpPanel);
    EXPECT_EQ(TextOf("LevelText"), "4") << "the old level first";
    EXPECT_EQ(TextOf("UnlockItemTitle"), "You earned 12 stars");
    Settle();
    EXPECT_EQ(TextOf("LevelText"), "7") << "then the level reached, once the effect has played";
    lobby->Back();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::LevelUpPanel);
    Settle();
    EXPECT_EQ(TextOf("LevelText"), "8");
    EXPECT_EQ(TextOf("UnlockItemTitle"), "You earned 3 stars");
    lobby->Back();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_TRUE(queue->IsQueueEmpty());
}

TEST_F(ProgressionPanelsTest, AFailedQuitKeepsTheRoundsAndShowsTheErrorOnceTheBoxHasClosed) {
    Model::TournamentTierData tier;
    tier.Rounds = std::vector<Model::TournamentRoundData>(2);
    web->PlayerData->LoginData->TournamentTierData = std::vector{tier};
    QuendraService::UserTournamentProgressData progress;
    progress.CurrentTierIndex = 0;
    progress.CurrentRoundIndex = 0;
    web->PlayerData->AddOrUpdateUserTournamentProgress(progress);
    lobby->GoToPanel(P::RoundEntry);
    Settle();
    auto* rounds = dynamic_cast<RoundEntryPanel*>(lobby->GetPanel(P::RoundEntry));
    rounds->QuitTournament();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox);
    // Offline, the quit request fails: the rounds stay and the error box follows the confirmation box.
    rounds->OnQuitTierResolved();
    Settle();
    Settle();
    EXPECT_FALSE(rounds->IsQuitRequestPending());
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::RoundEntry, P::MessageBox}));
    EXPECT_NE(TextOf("Title").find("Error"), std::string::npos);
    EXPECT_TRUE(web->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall)->CurrentRoundIndex);
}

TEST_F(ProgressionPanelsTest, PushesBecomeQueuedPopupsAndUnreadableOnesAreDropped) {
    UI::PopupQueueManager* queue = lobby->PopupQueue();
    ASSERT_NE(queue, nullptr);
    queue->PopupQueue.clear();
    web->ReceivePush("OnPlayerLevelUp", R"({"OldLevel":2,"NewLevel":3,"StarsGained":5,"FinalStarAmount":9})");
    web->ReceivePush("OnPlayerDivisionUp", "3");
    web->ReceivePush("OnPlayerLevelUp", "{broken");
    web->ReceivePush("OnTrophyGained",
                     R"({"Name":"RankedChampion","Description":"ID_Champion","EarnedCount":1,"TrophyType":22})");
    // Season ranks: with no table nothing was earned, so no popup.
    web->ReceivePush("OnPlayerRankUp", R"({"OldRank":1,"NewRank":3})");
    ASSERT_EQ(queue->PopupQueue.size(), 3u);
    EXPECT_EQ(queue->PopupQueue[0].PanelType, P::LevelUpPanel);
    EXPECT_EQ(queue->PopupQueue[0].LevelUpData->NewLevel(), 3);
    EXPECT_EQ(queue->PopupQueue[1].DivisionId, 3);
    EXPECT_EQ(queue->PopupQueue[2].PanelType, P::TrophyEarnedPanel);
}

} // namespace
} // namespace Quendra
