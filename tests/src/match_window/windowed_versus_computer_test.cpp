// A person against the computer in the window: after the person's break the computer turns its cue,
// aims and plays its shot on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include "content/match/windowed_match.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "opponents/pocket_agent.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "realtime/records/hit_ball_data.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

struct WindowedVersusComputer : ::testing::Test {
    std::unique_ptr<WindowedMatch> match;
    V2KorvelGameManager* gm = nullptr;

    void SetUp() override {
        WindowSettings settings;
        settings.VSync = false;
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::VersusAI;
        auto opened = WindowedMatch::Open(options, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2KorvelGameManager>();
    }
    void TearDown() override {
        match.reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) match->GetEngine().Step(PhysicsSettings::kFixedStep);
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    bool Mine() const { return gm->GamePlayerManager && gm->GamePlayerManager->IsItMyTurn(); }
};

TEST_F(WindowedVersusComputer, TheComputerAimsAndShootsOnTheScreen) {
    ASSERT_TRUE(StepUntil([&] { return gm->IsGameStarted && gm->WhiteBall && gm->Agent(); }));
    // The person's ball in hand and break.
    ASSERT_TRUE(StepUntil([&] { return Mine() && gm->EightballRep && gm->EightballRep->IsActive() && gm->AreBallsResting; }));
    Step(4);
    const Vector3 centre = GameObject::Find("SimulatedBreakRepositionArea")->GetTransform()->Position();
    ASSERT_TRUE(gm->EightballRep->TrackFinger({centre.x, gm->WhiteBall->GetTransform()->Position().y, centre.z}, true));
    ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }));
    gm->HitCueBall(QuendraNetwork::HitBallData(Vector3::Right(), {}, gm->WhiteBall->MaxPower() * 0.8f));
    // Whatever the break left, the turn comes to the computer within a few turns of the person's.
    int personShots = 1;
    while (Mine() && !gm->IsGameOver && personShots < 6) {
        ASSERT_TRUE(StepUntil([&] { return gm->IsGameOver || !Mine() || (gm->IsAvailableToPlay() && gm->IsCueEnabled()); }));
        if (!Mine() || gm->IsGameOver) break;
        gm->HitCueBall(QuendraNetwork::HitBallData(Vector3::Left(), {}, gm->WhiteBall->MaxPower() * 0.1f));
        ++personShots;
    }
    ASSERT_FALSE(Mine()) << "the turn never passed to the computer";
    const float yawBefore = gm->Cue->GetTransform()->Rotation().EulerAngles().y;
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting; }));
    // Mid-turn: the cue has turned away from where the person left it.
    ASSERT_TRUE(StepUntil([&] { return std::abs(gm->Cue->GetTransform()->Rotation().EulerAngles().y - yawBefore) > 2.0f || !gm->AreBallsResting; }));
    auto shot = match->GetWindow().Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.Value()->SavePng((dir / "versus_computer_aim.png").string()));
    // The computer's shot sets the balls rolling, and the match goes on to the next turn.
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting; })) << "the computer never shot";
    EXPECT_TRUE(StepUntil([&] { return gm->IsGameOver || Mine() || (gm->AreBallsResting && gm->GameStateManager->TurnNumber > personShots + 1); }, 20000));
}

} // namespace
} // namespace Quendra
