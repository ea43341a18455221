// A person against the computer in the window: after the person's break the computer turns its cue,
// aims and plays its shot on the screen, on the pool and the carom table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include "content/match/windowed_match.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "opponents/pocket_agent.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

struct WindowedVersusComputer : ::testing::Test {
    virtual QuendraService::GameType Game() const { return QuendraService::GameType::EightBall; }
    std::unique_ptr<WindowedMatch> match;
    V2MatchView* gm = nullptr;

    void SetUp() override {
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = false; // input comes from the script alone
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::VersusAI;
        options.TheGameType = Game();
        auto opened = WindowedMatch::Open(options, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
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
    bool Mine() const { return gm->Players() && gm->Players()->IsItMyTurn(); }
    // Mid-turn of the computer: the cue has turned away from where the person left it; the screen is kept.
    void CaptureTheComputersAim(float yawBefore, const char* file) {
        ASSERT_TRUE(StepUntil([&] {
            return std::abs(gm->CueStick()->GetTransform()->Rotation().EulerAngles().y - yawBefore) > 2.0f ||
                   !gm->AreBallsResting();
        }));
        auto shot = match->GetWindow().Renderer().CaptureScreenshot();
        ASSERT_TRUE(shot) << shot.Error();
        const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(shot.Value()->SavePng((dir / file).string()));
    }
};

struct WindowedCaromVersusComputer : WindowedVersusComputer {
    QuendraService::GameType Game() const override { return QuendraService::GameType::Carom; }
};

TEST_F(WindowedVersusComputer, TheComputerAimsAndShootsOnTheScreen) {
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->CueBall() && gm->Agent(); }));
    // The person's ball in hand and break.
    ASSERT_TRUE(StepUntil(
        [&] { return Mine() && gm->PoolReposition() && gm->PoolReposition()->IsActive() && gm->AreBallsResting(); }));
    Step(4);
    const Vector3 centre = GameObject::Find("SimulatedBreakRepositionArea")->GetTransform()->Position();
    ASSERT_TRUE(
        gm->PoolReposition()->TrackFinger({centre.x, gm->CueBall()->GetTransform()->Position().y, centre.z}, true));
    ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }));
    gm->Commands().HitCueBall(QuendraNetwork::HitBallData(Vector3::Right(), {}, gm->CueBall()->MaxPower() * 0.8f));
    // Whatever the break left, the turn comes to the computer within a few turns of the person's.
    int personShots = 1;
    while (Mine() && !gm->IsOver() && personShots < 6) {
        ASSERT_TRUE(
            StepUntil([&] { return gm->IsOver() || !Mine() || (gm->IsAvailableToPlay() && gm->IsCueEnabled()); }));
        if (!Mine() || gm->IsOver()) break;
        gm->Commands().HitCueBall(QuendraNetwork::HitBallData(Vector3::Left(), {}, gm->CueBall()->MaxPower() * 0.1f));
        ++personShots;
    }
    ASSERT_FALSE(Mine()) << "the turn never passed to the computer";
    const float yawBefore = gm->CueStick()->GetTransform()->Rotation().EulerAngles().y;
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    CaptureTheComputersAim(yawBefore, "versus_computer_aim.png");
    // The computer's shot sets the balls rolling, and the match goes on to the next turn.
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); })) << "the computer never shot";
    EXPECT_TRUE(StepUntil(
        [&] { return gm->IsOver() || Mine() || (gm->AreBallsResting() && gm->States()->TurnNumber > personShots + 1); },
        20000));
}

// The person breaks off the cushion without a point; the computer plays yellow, turns its cue on the
// screen and shoots, and the match goes on.
TEST_F(WindowedCaromVersusComputer, TheComputerAimsAndShootsOnTheCaromTable) {
    ASSERT_TRUE(StepUntil([&] {
        return gm->IsStarted() && gm->CueBall() && gm->Agent() && Mine() && gm->IsAvailableToPlay() &&
               gm->IsCueEnabled();
    }));
    gm->Commands().HitCueBall(QuendraNetwork::HitBallData(Vector3::Back(), {}, gm->CueBall()->MaxPower() * 0.1f));
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120));
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting() && !Mine(); })) << "the turn never passed to the computer";
    CaptureTheComputersAim(gm->CueStick()->GetTransform()->Rotation().EulerAngles().y, "versus_computer_carom_aim.png");
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 20000)) << "the computer never shot";
    EXPECT_TRUE(
        StepUntil([&] { return gm->IsOver() || (gm->AreBallsResting() && gm->States()->TurnNumber >= 2); }, 20000));
}

} // namespace
} // namespace Quendra
