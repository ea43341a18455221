// The match result's rewarded video as a player meets it after a ranked round on the local service: the
// round played against the service's computer opponent, the result posted, the video button of the
// result screen, the video and the chips it pays.
#include <gtest/gtest.h>

#include <cstdlib>
#include "frame/localization/localization.h"
#include "inventory/payment_panel.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "records/realtime/player_game_result_type.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "platform/ui/text.h"
#include "tests/content/lobby_match_window.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

struct ResultVideoWindow : LobbyMatchWindow {
    // The service's search gives up on a second player at once and brings its computer opponent.
    ResultVideoWindow() { ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", "1", 1); }
    ~ResultVideoWindow() override { ::unsetenv("QUENDRA_MATCH_SEARCH_SECONDS"); }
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

// A won round's result offers the video that pays the match's chips once more, a lost round's the video
// that gives the tier's entry fee back; the service pays each, the total says so, and the lobby's top bar
// shows the wallet the service keeps.
TEST_F(ResultVideoWindow, AWonRoundsVideoPaysItsChipsAgainAndALostOnesGivesTheEntryFeeBack) {
    struct Case {
        bool won;
        const char* label;
        const char* name;
    } cases[] = {{true, "ID_WatchToDouble", "won"}, {false, "ID_WatchToRecover", "lost"}};
    V2MatchView* gm = PlayTheFirstRound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.won) {
            // The next round, from the rounds page the won one came back to.
            ASSERT_TRUE(StepUntil([&] {
                if (!Lobby() || Lobby()->IsShowHideAnimationActive()) return false;
                if (Shown(PanelType::RoundEntry) && !Lobby()->PopupQueue()->IsQueueInAction) return true;
                if (Lobby()->CurrentPanel()->PanelType != PanelType::RoundEntry) Lobby()->Back();
                return false;
            }));
            Settle();
            Click("RoundPlayButton1");
            gm = StartedMatch();
        }
        ASSERT_NE(gm, nullptr);
        Shot(std::string(c.name) + "-0-match.png");
        EndTheGame(*gm, c.won);
        IngameUIManager* hub = gm->Interface().Get();
        ASSERT_TRUE(StepUntil([&] { return hub->MatchResultPanel->IsVisible(); }));
        MatchRewardsPanel* rewards = hub->MatchResultPanel->MatchRewardPanel.Get();
        ASSERT_NE(rewards, nullptr);
        GameObject* video = rewards->FreeVideoButtonObj->GetGameObject();
        ASSERT_TRUE(StepUntil([&] { return video->ActiveInHierarchy(); }));
        Frames(90);
        Shot(std::string(c.name) + "-1-result.png");
        EXPECT_EQ(rewards->FreeVideoButtonText->GetText(), Localization::Localize(c.label));
        const std::int64_t afterMatch = Chips();
        const std::string total = rewards->TotalReward.AmountText->GetText();
        // The won match's chips once more; the Rookie tier's entry fee.
        const std::int64_t paid = c.won ? MatchChips(*rewards) : 100;
        ClickObject(video);
        ASSERT_TRUE(StepUntil([&] { return Chips() > afterMatch; })) << "the service pays the video";
        EXPECT_EQ(Chips(), afterMatch + paid);
        EXPECT_EQ(rewards->TotalReward.AmountText->GetText(), total + (c.won ? " x 2" : " + 100"));
        EXPECT_FALSE(video->ActiveInHierarchy());
        Frames(30);
        Shot(std::string(c.name) + "-2-after-video.png");

        ClickObject(hub->MatchResultPanel->LobbyButton->GetGameObject());
        ASSERT_TRUE(
            StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->LoadingPanel->ActiveSelf(); }, 60));
        Settle();
        Shot(std::string(c.name) + "-3-lobby.png");
        EXPECT_EQ(Lobby()->TopBar->ChipText->GetText(), std::to_string(Chips()));
        const nlohmann::json user = Post("user/getuserdata/", "", Web()->PlayerData->LoginData->Token);
        EXPECT_EQ(user["Data"]["Chips"], Chips()) << "the wallet is the service's";
    }
}

} // namespace
} // namespace Quendra
