// The developer switch's match tools in the window: left Alt swaps the match camera for the free camera
// and back, 0 sends the view on the room tour and back into the match.
#include <gtest/gtest.h>

#include "windowed_match_test.h"
#include "content/match/developer_match_tools.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "modes/challenge_tools/test_client_ingame.h"
#include "content/match/match_scene_builder.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"

namespace Quendra {
namespace {

struct DeveloperToolsWindow : WindowedMatchTest {
    void Press(KeyCode key) {
        ScriptedInput::PressKey(key);
        Step();
        ScriptedInput::ReleaseKey(key);
        Step();
    }
};

TEST_F(DeveloperToolsWindow, LeftAltSwitchesToTheFreeCameraAndZeroToTheRoomTour) {
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    Step(10);
    ASSERT_TRUE(DeveloperMatchTools::AttachIfMissing());
    ASSERT_NE(gm->DeveloperHarness(), nullptr);
    const KorvelBehaviour* harness = gm->DeveloperHarness();
    EXPECT_TRUE(DeveloperMatchTools::AttachIfMissing());
    EXPECT_EQ(gm->DeveloperHarness(), harness) << "a match gets its tools once";
    Step();

    V2CameraManager* cameras = gm->Cameras();
    Camera* free = cameras->TestClientFreeCam.Get();
    ASSERT_NE(free, nullptr);
    Camera* matchCamera = cameras->GetCurrentCamera();
    ASSERT_NE(matchCamera, nullptr);
    EXPECT_FALSE(free->Enabled());
    Press(KeyCode::LeftAlt);
    EXPECT_TRUE(free->Enabled());
    EXPECT_FALSE(matchCamera->Enabled());
    Press(KeyCode::LeftAlt);
    EXPECT_FALSE(free->Enabled());
    EXPECT_TRUE(matchCamera->Enabled());

    Press(KeyCode::Alpha0);
    EXPECT_EQ(cameras->ManagerState(), V2CamManagerState::Wander);
    // Back from the tour, the restarted state machine takes the cameras again.
    Press(KeyCode::Alpha0);
    EXPECT_FALSE(cameras->IsWandering());
    EXPECT_TRUE(StepUntil([&] { return cameras->ManagerState() != V2CamManagerState::Wander; }, 600));
}

// The window's watch gives the match its tools once, and a reloaded match scene's new match its own.
TEST_F(DeveloperToolsWindow, TheWatchGivesEachLoadedMatchItsToolsOnce) {
    DeveloperMatchTools::Watch watch(match->GetEngine());
    const auto watched = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            watch.Frame();
            Step();
        }
    };
    watched(30);
    ASSERT_NE(gm->DeveloperHarness(), nullptr);
    const KorvelBehaviour* harness = gm->DeveloperHarness();
    watched(30);
    EXPECT_EQ(gm->DeveloperHarness(), harness);
    EXPECT_EQ(Object::FindObjectsOfType<TestClientIngame>().size(), 1u);

    SceneManager::LoadScene(MatchSceneBuilder::BuildIndex);
    Step();
    gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_EQ(gm->DeveloperHarness(), nullptr) << "a new match";
    watched(30);
    EXPECT_NE(gm->DeveloperHarness(), nullptr);
}

} // namespace
} // namespace Quendra
