// The result panel's rematch in the window: hot-seat and versus the computer reload the match scene and
// a new match of the same kind starts with the rematch series score kept.
#include <gtest/gtest.h>

#include "windowed_match_test.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "platform/engine/game_object.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

struct MatchRematchWindow : WindowedMatchTest, ::testing::WithParamInterface<QuendraService::MatchType> {};

TEST_P(MatchRematchWindow, TheRematchButtonStartsANewMatchOfTheSameKind) {
    if (GetParam() != QuendraService::MatchType::Hotseat) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = GetParam();
        Open(options);
    }
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && State() >= 0 && gm->AreBallsResting(); }));
    QuendraNetwork::V2GameOverData record;
    record.Win = true;
    V2MatchRig::Results(*gm).GameOver(record);
    Step(10);
    MatchResultPanel* panel = gm->Interface()->MatchResultPanel.Get();
    ASSERT_TRUE(panel && panel->IsVisible());
    const V2MatchView* before = gm;
    panel->OnRematchButtonClicked();
    // The scene reloads: a new game manager whose match starts afresh, of the same kind.
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            V2MatchView* now = go ? go->GetComponent<V2MatchView>() : nullptr;
            return now && now != before && now->IsStarted();
        },
        900))
        << "no new match started";
    gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    FollowEngineClock();
    EXPECT_FALSE(gm->IsOver());
    EXPECT_EQ(gm->Is(V2MatchKind::Hotseat), GetParam() == QuendraService::MatchType::Hotseat);
    EXPECT_EQ(gm->Is(V2MatchKind::VersusAI), GetParam() == QuendraService::MatchType::VersusAI);
    EXPECT_TRUE(StepUntil([&] { return gm->AreBallsResting() && gm->States() && gm->States()->TurnNumber <= 1; }, 600));
    const WebApiConnection* web = gm->Web();
    if (web && web->PlayerData) {
        EXPECT_EQ(web->PlayerData->UserScore, 1) << "the won game counts in the series";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MatchRematchWindow,
                         ::testing::Values(QuendraService::MatchType::Hotseat, QuendraService::MatchType::VersusAI));

} // namespace
} // namespace Quendra
