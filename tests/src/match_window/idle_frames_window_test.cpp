// A match screen that nobody touches and where nothing moves draws nothing new, so the window can drop to
// its idle rate: the aim view, the top view, a match against the computer and the result panel.
#include <gtest/gtest.h>

#include "windowed_match_test.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "match_interface/ingame_button.h"
#include "frame/widgets/ui_animation.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "platform/render/window.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;

struct IdleFramesWindow : WindowedMatchTest, ::testing::WithParamInterface<MatchType> {
    // Some 1.5 s of frames in a row without a change, within the frames a settling view may take.
    bool FallsStill() {
        return StepUntil([&] { return match->GetWindow().StillFrames() >= 90; }, 900);
    }
    void OpenKind() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = GetParam();
        Open(options);
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->AreBallsResting() && State() >= 0; }, 900));
    }
};

TEST_P(IdleFramesWindow, TheTableInEveryViewAndTheResultPanelFallStill) {
    ASSERT_NO_FATAL_FAILURE(OpenKind());
    V2CameraManager* cameras = gm->Cameras();
    EXPECT_TRUE(FallsStill()) << "camera " << static_cast<int>(cameras->CurrentCameraType());
    // Ball in hand is placed from the top view; on an aim the camera button swaps to the other view.
    if (gm->IsCueEnabled()) {
        const V2CameraType first = cameras->CurrentCameraType();
        gm->Interface()->CameraUIMgr->ChangeCamera();
        ASSERT_TRUE(StepUntil([&] { return cameras->CurrentCameraType() != first; }, 120));
        EXPECT_TRUE(FallsStill()) << "camera " << static_cast<int>(cameras->CurrentCameraType());
    }

    QuendraNetwork::V2GameOverData record;
    record.Win = true;
    V2MatchRig::Results(*gm).GameOver(record);
    MatchResultPanel* panel = gm->Interface()->MatchResultPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return panel && panel->IsVisible(); }, 120));
    EXPECT_TRUE(FallsStill()) << "the result panel keeps changing";
    // A match the service made offers its video with a turning shine: that too comes to rest untouched.
    MatchRewardsPanel* rewards = panel->MatchRewardPanel.Get();
    ASSERT_TRUE(rewards && rewards->FreeVideoButtonObj && rewards->VideoShineRotateAnimation);
    rewards->FreeVideoButtonObj->GetGameObject()->SetActive(true);
    rewards->VideoShineRotateAnimation->StartRotateAnimation();
    ASSERT_TRUE(StepUntil([&] { return match->GetWindow().StillFrames() == 0; }, 30)) << "the shine turns";
    EXPECT_TRUE(FallsStill()) << "the video button's shine keeps turning";
}

INSTANTIATE_TEST_SUITE_P(Kinds, IdleFramesWindow,
                         ::testing::Values(MatchType::Hotseat, MatchType::Practice, MatchType::VersusAI));

} // namespace
} // namespace Quendra
