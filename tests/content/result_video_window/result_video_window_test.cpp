// The match result's rewarded video as a player meets it after a ranked round on the local service: the
// round played against the service's computer opponent, the result posted, the video button of the
// result screen, the video and the chips it pays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include "content/match/match_scene_builder.h"
#include "frame/localization/localization.h"
#include "inventory/payment_panel.h"
#include "lobby/top_bar.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "realtime/records/player_game_result_type.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "platform/physics/physics_scene.h"
#include "platform/ui/text.h"
#include "tests/content/lobby_service_window.h"
#include "web/records/user_data.h"

namespace Quendra {
namespace {

struct ResultVideoWindow : LobbyServiceWindow {
    std::unique_ptr<PhysicsScene> physics;
    ResultVideoWindow() { ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", "1", 1); }
    ~ResultVideoWindow() override { ::unsetenv("QUENDRA_MATCH_SEARCH_SECONDS"); }
    void SetUp() override {
        LobbyServiceWindow::SetUp();
        if (HasFatalFailure()) return;
        physics = std::make_unique<PhysicsScene>(*engine);
        // The real match in place of the counted one.
        MatchSceneBuilder::RegisterScenes();
    }
    void TearDown() override {
        if (engine) engine->Shutdown();
        physics.reset();
        LobbyServiceWindow::TearDown();
    }
    V2KorvelGameManager* StartedMatch() {
        V2KorvelGameManager* gm = nullptr;
        StepUntil(
            [&] {
                GameObject* go = GameObject::Find("V2KorvelGameManager");
                gm = go ? go->GetComponent<V2KorvelGameManager>() : nullptr;
                return gm && gm->IsGameStarted;
            },
            60);
        return gm && gm->IsGameStarted ? gm : nullptr;
    }
    // Into the first round of the first eight-ball tier, against the service's computer opponent.
    V2KorvelGameManager* PlayTheFirstRound() {
        SkipTheTour();
        Click("PlayButton");
        EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry); }));
        Settle();
        Click("TierPlayButton0");
        EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
        Settle();
        Click("RoundPlayButton0");
        return StartedMatch();
    }
    // The game's end as its last shot leaves it: this seat won or lost, and the result goes to the service.
    void EndTheGame(V2KorvelGameManager& gm, bool won) {
        using R = QuendraNetwork::PlayerGameResultType;
        gm.GamePlayerManager->ThisPlayer()->PlayerGameResult = won ? R::Win : R::Lost;
        gm.GamePlayerManager->OtherPlayer()->PlayerGameResult = won ? R::Lost : R::Win;
        gm.ReportGameResult();
    }
    std::int64_t Chips() { return Web()->PlayerData->UserData->Chips; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame();
    }
    // The chips line of the result.
    static std::int64_t MatchChips(const MatchRewardsPanel& rewards) {
        for (const MatchRewardDescription& line : rewards.RewardDescriptions)
            if (line.DescriptionText->GetText() == Localization::Localize("Chips"))
                return std::stoll(line.AmountText->GetText());
        return -1;
    }
};

// After a won round the result offers the video that doubles the match's chips; the service pays them
// once, the total says so, and the lobby's top bar shows the wallet the service keeps.
TEST_F(ResultVideoWindow, AWonRoundsVideoPaysTheMatchsChipsAgainAndTheLobbyShowsThem) {
    V2KorvelGameManager* gm = PlayTheFirstRound();
    ASSERT_NE(gm, nullptr);
    Shot("won-0-match.png");
    EndTheGame(*gm, true);
    IngameUIManager* hub = gm->IngameUIManager.Get();
    ASSERT_TRUE(StepUntil([&] { return hub->MatchResultPanel->IsVisible(); }));
    MatchRewardsPanel* rewards = hub->MatchResultPanel->MatchRewardPanel.Get();
    ASSERT_NE(rewards, nullptr);
    GameObject* video = rewards->FreeVideoButtonObj->GetGameObject();
    ASSERT_TRUE(StepUntil([&] { return video->ActiveInHierarchy(); }));
    Frames(90);
    Shot("won-1-result.png");
    EXPECT_EQ(rewards->FreeVideoButtonText->GetText(), Localization::Localize("ID_WatchToDouble"));
    const std::int64_t afterMatch = Chips();
    const std::string total = rewards->TotalReward.AmountText->GetText();
    ClickObject(video);
    ASSERT_TRUE(StepUntil([&] { return Chips() > afterMatch; })) << "the service pays the video";
    EXPECT_EQ(Chips(), afterMatch + MatchChips(*rewards)) << "the match's chips once more";
    EXPECT_EQ(rewards->TotalReward.AmountText->GetText(), total + " x 2");
    EXPECT_FALSE(video->ActiveInHierarchy());
    Frames(30);
    Shot("won-2-after-video.png");

    ClickObject(hub->MatchResultPanel->LobbyButton->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->LoadingPanel->ActiveSelf(); }, 60));
    Settle();
    Shot("won-3-lobby.png");
    EXPECT_EQ(Lobby()->TopBar->ChipText->GetText(), PaymentPanel::Grouped(Chips()));
    const nlohmann::json user = Post("user/getuserdata/", "", Web()->PlayerData->LoginData->Token);
    EXPECT_EQ(user["Data"]["Chips"], Chips()) << "the wallet is the service's";
}

// After a lost round the result offers the video that gives the tier's entry fee back.
TEST_F(ResultVideoWindow, ALostRoundsVideoGivesTheEntryFeeBack) {
    V2KorvelGameManager* gm = PlayTheFirstRound();
    ASSERT_NE(gm, nullptr);
    EndTheGame(*gm, false);
    IngameUIManager* hub = gm->IngameUIManager.Get();
    ASSERT_TRUE(StepUntil([&] { return hub->MatchResultPanel->IsVisible(); }));
    MatchRewardsPanel* rewards = hub->MatchResultPanel->MatchRewardPanel.Get();
    GameObject* video = rewards->FreeVideoButtonObj->GetGameObject();
    ASSERT_TRUE(StepUntil([&] { return video->ActiveInHierarchy(); }));
    Frames(90);
    Shot("lost-1-result.png");
    EXPECT_EQ(rewards->FreeVideoButtonText->GetText(), Localization::Localize("ID_WatchToRecover"));
    const std::int64_t afterMatch = Chips();
    const std::string total = rewards->TotalReward.AmountText->GetText();
    ClickObject(video);
    ASSERT_TRUE(StepUntil([&] { return Chips() > afterMatch; })) << "the service pays the video";
    EXPECT_EQ(Chips(), afterMatch + 100) << "the Rookie tier's entry fee";
    EXPECT_EQ(rewards->TotalReward.AmountText->GetText(), total + " + 100");
    Frames(30);
    Shot("lost-2-after-video.png");
}

} // namespace
} // namespace Quendra
