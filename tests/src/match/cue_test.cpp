// The cue stick in the match scene on the real table: turns, the shot record, the break randomisation,
// pose messages and the mirrored pose.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"
#include <functional>
#include "content/match/local_match_launcher.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "records/realtime/cue_sync_data.h"
#include "tests/support/match_rig.h"
#include "table/synchronized_render_object.h"
#include "match/v2_cue.h"
#include "table/v2_ball.h"
#include "match/v2_camera_manager.h"
#include "table/v2_cue_ball.h"
#include "match/v2_mouse_orbiter.h"
#include <cmath>
#include <set>
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;
enum StateId { BreakRep = 1, Break = 2 };

struct CueMatch : ::testing::Test, Testing::RealTableMatch {
    V2MatchView* gm = nullptr;
    V2Cue* cue = nullptr;

    // A hot-seat match whose breaker has placed the cue ball: the cue is up for the break.
    void StartAtBreak() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::Hotseat;
        options.Seed = 5;
        LocalMatchLauncher::Launch(options);
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
        cue = gm->CueStick();
        ASSERT_NE(cue, nullptr);
        auto& states = *gm->States();
        ASSERT_TRUE(StepUntil([&] {
            return states.CurrentState() == BreakRep && gm->PoolReposition()->IsActive() && gm->AreBallsResting();
        }));
        Step(4);
        EXPECT_FALSE(cue->IsCueEnabled()) << "no cue during ball in hand";
        ASSERT_TRUE(gm->PoolReposition()->TrackFinger({-8.0f, 0.28575f, 0.0f}, true));
        ASSERT_TRUE(StepUntil([&] { return states.CurrentState() == Break && gm->IsAvailableToPlay(); }));
        Step(2);
    }
    bool CueShown() {
        for (Renderer* r : cue->RenderedCue->GetGameObject()->GetComponentsInChildren<Renderer>(true))
            if (!r->Enabled()) return false;
        return true;
    }
};

TEST_F(CueMatch, EachHotseatSeatAimsItsTurnAndTheBarShootsThroughTheCurve) {
    StartAtBreak();
    ASSERT_TRUE(cue->IsCueEnabled());
    EXPECT_TRUE(gm->IsCueEnabled());
    EXPECT_TRUE(CueShown());
    EXPECT_TRUE(gm->Interface()->HitPanel.Interaction());
    // The tip's ray meets the rendered cue ball: the direction runs from the cue to the ball, flat.
    const Vector3 toBall =
        (gm->CueBall()->transform()->Position() - cue->transform()->Position()).Flattened().Normalized();
    EXPECT_NEAR(cue->ForceDirection.y, cue->VerticalDownForce, 1e-6f);
    EXPECT_GT(Vector3::Dot(cue->ForceDirection.Normalized(), toBall), 0.999f);
    EXPECT_NEAR(cue->ForceDirection.Magnitude(), 1.0f, 0.01f);

    const auto firstSeat = gm->Players()->CurrentPlayer();
    const float expected = gm->CueBall()->ImpulseOf(cue->AnimCurve.Evaluate(0.6f));
    ASSERT_LE(cue->MaxPower(), 150.0f) << "this table's breaks are never randomised";
    gm->Interface()->CueHit(0.6f);
    const auto& shot = gm->CueBall()->LastHitBallData();
    EXPECT_FLOAT_EQ(shot.CuePower, expected);
    EXPECT_EQ(shot.ForcePosition, Vector3::Zero()) << "the centre until a spin point is chosen";
    EXPECT_EQ(shot.ForceDirection, cue->ForceDirection);
    EXPECT_FALSE(cue->IsCueEnabled());
    EXPECT_FALSE(gm->AreBallsResting());
    Step();
    EXPECT_FALSE(CueShown());
    EXPECT_FALSE(gm->Interface()->HitPanel.Interaction());

    // The cue comes back for whichever seat plays next: in hot-seat both seats aim on this device.
    std::set<const void*> seats{firstSeat.get()};
    for (int shot = 0; shot < 6 && seats.size() < 2 && !gm->IsOver(); ++shot) {
        auto* rep = gm->PoolReposition();
        ASSERT_TRUE(StepUntil(
            [&] {
                return gm->IsOver() || (rep->IsActive() && gm->AreBallsResting()) ||
                       (gm->IsAvailableToPlay() && cue->IsCueEnabled());
            },
            30000));
        if (gm->IsOver()) break;
        if (rep->IsActive()) { // a foul: ball in hand first, the cue is off meanwhile
            EXPECT_FALSE(cue->IsCueEnabled());
            Step(4);
            ASSERT_TRUE(rep->TrackFinger({-8.0f, 0.28575f, 3.0f}, true) ||
                        rep->TrackFinger({-9.0f, 0.28575f, -3.0f}, true));
            ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay() && cue->IsCueEnabled(); }, 3000));
        }
        seats.insert(gm->Players()->CurrentPlayer().get());
        gm->Interface()->CueHit(0.3f);
    }
    EXPECT_EQ(seats.size(), 2u);
}

TEST_F(CueMatch, ABarWhoseCurveGivesNothingShootsNothingAndResetsThePullBack) {
    StartAtBreak();
    cue->SetAimDistance(0.5f);
    EXPECT_GT(cue->CueOrbiter()->Distance, cue->CueOrbiter()->FirstDistance());
    cue->Hit(0.0f, Vector3::Zero()); // the curve is 0 at 0
    EXPECT_TRUE(cue->IsCueEnabled());
    EXPECT_FALSE(gm->CueBall()->HitPending());
    EXPECT_FLOAT_EQ(cue->CueOrbiter()->Distance, cue->CueOrbiter()->FirstDistance());
}

TEST_F(CueMatch, StrongPocketBreaksAreRandomisedWithinTheirBoundsOnlyOnTheFirstTurn) {
    StartAtBreak();
    // A heavier cue ball: a full bar is about 220, so strong breaks pass 150.
    gm->CueBall()->GetComponent<Rigidbody>()->SetMass(220.0f / PhysicsSettings::kMaxShotSpeed);
    const float max = gm->CueBall()->MaxPower();
    ASSERT_EQ(cue->MaxPower(), max) << "the cue and the cue ball share one ceiling";
    cue->AnimCurve = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        float bar;
        int turn;
        bool randomised;
    };
    Random seeded(77);
    cue->SetRandom(&seeded);
    for (const Case c :
         {Case{200.0f / 220.0f, 1, true}, Case{1.0f, 1, true}, Case{150.0f / 220.0f, 1, false}, Case{1.0f, 2, false}}) {
        for (int i = 0; i < 20; ++i) {
            gm->States()->TurnNumber = c.turn;
            cue->EnableCue();
            V2MatchRig::SetBallsResting(*gm, true);
            const float p = gm->CueBall()->ImpulseOf(c.bar);
            cue->Hit(c.bar, Vector3::Zero());
            const float got = gm->CueBall()->LastHitBallData().CuePower;
            if (!c.randomised) {
                EXPECT_FLOAT_EQ(got, p);
                continue;
            }
            // One of P + d and P - d with d from 1 % to 25 % of P, never above the maximum.
            const float d = std::fabs(got - p);
            EXPECT_GE(d, p * 0.01f - 1e-3f) << p;
            EXPECT_LE(d, p * 0.25f + 1e-3f) << p;
            EXPECT_LE(got, max);
        }
    }
}

TEST_F(CueMatch, PosesGoOutAboutOnceASecondWhileAimingAndOnlyWhenChanged) {
    StartAtBreak();
    cue->DisableCue();
    cue->EnableCue();
    EXPECT_FALSE(cue->LastSentCueSyncData().has_value());
    Step(50);
    EXPECT_FALSE(cue->LastSentCueSyncData().has_value()) << "not before a second";
    Step(15);
    ASSERT_TRUE(cue->LastSentCueSyncData().has_value()) << "the turn's first pose goes out after a second";
    const auto first = *cue->LastSentCueSyncData();
    // Only power changed: the same pose is not sent again.
    cue->SetAimDistance(0.0f);
    cue->SetAimPosition({0, 0});
    Step(65);
    EXPECT_EQ(cue->LastSentCueSyncData()->Power, first.Power);
    // A new aim yaw: one more message, a second later.
    gm->Cameras()->SetCueCameraOrbitSyncX(first.Rotation.EulerAngles().y + 30.0f);
    cue->SetAimPosition({0.2f, 0});
    Step(30);
    EXPECT_TRUE(cue->LastSentCueSyncData()->IsEqualTo(first)) << "not yet";
    Step(35);
    EXPECT_FALSE(cue->LastSentCueSyncData()->IsEqualTo(first));
    EXPECT_FLOAT_EQ(cue->LastSentCueSyncData()->SpinPos.x, 0.2f);
    // A message scheduled before the cue goes away is cancelled.
    cue->SetAimPosition({0.4f, 0});
    cue->DisableCue();
    Step(70);
    EXPECT_FALSE(cue->LastSentCueSyncData().has_value());
}

TEST_F(CueMatch, AMirroredPoseIsFollowedOnlyOffTurnAndEasedTowards) {
    StartAtBreak();
    const Vector3 start = cue->transform()->Position();
    const QuendraNetwork::CueSyncData pose(start + Vector3{3, 0, 0}, Quaternion::Euler(4, 90, 0), 0.5f, {0.3f, -0.4f});
    gm->Commands().ApplyCueSync(pose); // this seat's turn (hot-seat): ignored
    EXPECT_FALSE(cue->IsSyncing());
    cue->DisableCue();
    // Off turn the hit panel is locked: the bar and the spin dot show the opponent's.
    gm->Interface()->SetHitPanelInteraction(false, false);
    V2PowerController* bar = gm->Interface()->PowerController.Get();
    V2SpinController* spin = gm->Interface()->SpinController.Get();
    ASSERT_TRUE(bar && spin && spin->SmallDot);
    const Vector2 dotStart = spin->SmallDot->AnchoredPosition();
    cue->ApplyCueSync(pose);
    EXPECT_TRUE(bar->IsFollowingSync());
    EXPECT_FLOAT_EQ(bar->PowerSync, 0.5f);
    EXPECT_TRUE(cue->IsSyncing());
    Step();
    EXPECT_TRUE(CueShown());
    const float first = Vector3::Distance(cue->transform()->Position(), pose.Position);
    EXPECT_GT(first, 0.5f) << "eased, not jumped";
    EXPECT_LT(first, 3.0f);
    Step(120);
    EXPECT_LT(Vector3::Distance(cue->transform()->Position(), pose.Position), 1e-3f);
    EXPECT_GT(Quaternion::Dot(cue->transform()->Rotation(), pose.Rotation), 0.9999f);
    EXPECT_NEAR(bar->Fill(), 0.5f, 0.01f) << "the bar fills to the opponent's power";
    const Vector2 moved = spin->SmallDot->AnchoredPosition() - dotStart;
    EXPECT_NEAR(moved.x, 0.3f * V2SpinController::GetSmallCircleRadius(), 0.5f) << "the spin dot follows";
    EXPECT_NEAR(moved.y, -0.4f * V2SpinController::GetSmallCircleRadius(), 0.5f);
    cue->EnableCue(); // the own turn ends the mirroring
    EXPECT_FALSE(cue->IsSyncing());
}

} // namespace
} // namespace Quendra
