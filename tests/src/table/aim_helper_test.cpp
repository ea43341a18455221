// The aim line's prediction on small tables: what the cue ball meets first, where the ghost ball goes,
// which way the object ball (or, on carom tables, the cue ball) leaves, and the contact it flags.
#include <gtest/gtest.h>

#include <cmath>
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/physics/physics.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/render/line_renderer.h"
#include "table/synchronized_aim_line.h"
#include "table/synchronized_collision_marker.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "aim_fixture.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using Testing::AimScene;
using Testing::Layout;

using Testing::YawOf;

TEST(AimGeometry, CutCorrectionFollowsTheTableAndOnlyWidensTheCut) {
    struct Case {
        float cut, correction;
    };
    for (Case c : {Case{0, 0}, Case{12, 1.1f}, Case{64, 4}, Case{64.5f, 3.9f}, Case{81, 1}, Case{82, 0}, Case{90.5f, 0},
                   Case{120, 0}})
        EXPECT_NEAR(V2AimHelper::CutCorrection(c.cut), c.correction, 1e-4f) << c.cut;
    // A 64 degree cut to either side leaves at 68 degrees from the shot line.
    const Vector3 d{0, 0, 1};
    for (float side : {1.0f, -1.0f}) {
        const Vector3 towardsObject = V2AimHelper::RotateYDegree(d, 64 * side);
        const Vector3 out = V2AimHelper::ObjectBallDirection(-towardsObject, d);
        EXPECT_NEAR(YawOf(out), 68 * side, 1e-3f);
    }
    // Positive turns take +z towards +x.
    const Vector3 turned = V2AimHelper::RotateYDegree({0, 0, 1}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-6f);
    EXPECT_NEAR(turned.z, 0, 1e-6f);
}

TEST(AimGeometry, LinesFadeOnGrazingPocketContactsAndFullCaromContacts) {
    const Vector3 d{0, 0, 1};
    const float alpha = 0.5f;
    // Pocket table: k = 1 - |c| = 0.02 gives 0.4 alpha; a full contact is fully opaque.
    const Vector3 grazing = V2AimHelper::RotateYDegree({0, 0, -1}, std::asin(0.98f) * 57.29578f);
    EXPECT_NEAR(V2AimHelper::LineOpacity(grazing, d, alpha, false), 0.4f * alpha, 1e-3f);
    EXPECT_FLOAT_EQ(V2AimHelper::LineOpacity({0, 0, -1}, d, alpha, false), alpha);
    // Carom table: a nearly full contact fades towards 0, a half-ball one is opaque.
    const float c = std::sin(5 * 0.0174533f);
    EXPECT_NEAR(V2AimHelper::LineOpacity(V2AimHelper::RotateYDegree({0, 0, -1}, 5), d, alpha, true), alpha * 16 * c * c,
                1e-4f);
    EXPECT_FLOAT_EQ(V2AimHelper::LineOpacity(V2AimHelper::RotateYDegree({0, 0, -1}, 30), d, alpha, true), alpha);
    // The carom deflection turns the normal by 99 degrees away from the contact side.
    const Vector3 left = V2AimHelper::RotateYDegree({0, 0, -1}, -30);
    EXPECT_NEAR(Vector3::Angle(V2AimHelper::CaromDeflection(left, d), left), 99.0f, 1e-3f);
}

TEST(AimGeometry, SphereCastReportsStartingOverlapsAndFirstContactSkipsThem) {
    // A ball touching the cue ball: the cast's own overlaps come first (normal reversed, distance 0,
    // point at the origin), then the real contacts.
    const TableLayout base = TableLayouts::EightBall();
    const float r = base.BallRadius;
    const float x = -base.Length / 4;
    AimScene s(Layout(base, {x, 0, 0}, {{"Ball_1", {x + 2 * r + 0.01f, 0, 0}}, {"Ball_2", {x + 6 * r, 0, 0}}}));
    const Vector3 d{0, 0, 1};
    std::vector<RaycastHit> hits = Physics::SphereCastAll(s.Pos("BallWhite"), r, d, 100, V2AimHelper::AimLayerMask);
    int starting = 0;
    for (const RaycastHit& h : hits)
        if (h.Distance == 0 && h.Point.SqrMagnitude() == 0 && (h.Normal + d).SqrMagnitude() < 1e-10f) ++starting;
    EXPECT_GE(starting, 1) << "the cue ball's own collider overlaps the cast's start";
    // Along +x the ball a hair away is met first, before the one behind it.
    std::array<RaycastHit, V2AimHelper::HitBufferSize> buffer{};
    const AimContact ahead = V2AimHelper::FirstContact(s.Pos("BallWhite"), r, {1, 0, 0}, buffer.data(), buffer.size());
    ASSERT_EQ(ahead.What, AimContact::Kind::Ball);
    EXPECT_EQ(ahead.Object, s.Ball("Ball_1"));
    // Along +z nothing but the cushion: the cue ball's own overlap is skipped.
    const AimContact across = V2AimHelper::FirstContact(s.Pos("BallWhite"), r, d, buffer.data(), buffer.size());
    EXPECT_EQ(across.What, AimContact::Kind::Cushion);
    EXPECT_NE(across.Object, s.Ball("BallWhite"));
}

TEST(AimLine, StraightCutCushionAndABallInTheWay) {
    const TableLayout base = TableLayouts::EightBall();
    const float r = base.BallRadius;
    const float L = base.Length, W = base.Width;
    AimScene s(Layout(base, {-L / 4, 0, 0},
                      {{"Ball_1", {L / 4, 0, 0}}, {"Ball_2", {0, 0, 0}}, {"Ball_3", {-L / 8, 0, W / 4}}}));
    const Vector3 white = s.Pos("BallWhite");

    // Ball 2 stands in front of ball 1: the ghost ball touches ball 2, full ball, straight on.
    s.AimAt("Ball_1");
    ASSERT_TRUE(s.marker->IsShown());
    EXPECT_TRUE(s.marker->IsValid());
    EXPECT_EQ(s.aim->TargetBallRigidBody.Get(), s.Body("Ball_2"));
    EXPECT_LT((s.marker->SimulatedPosition() - (s.Pos("Ball_2") - Vector3{2 * r, 0, 0})).Magnitude(), 0.01f * r);
    EXPECT_NEAR(s.aim->AimHelperDirection.x, 1.0f, 1e-4f);
    EXPECT_TRUE(s.manager->IsPreciseAimOn());

    // A 40 degree cut on ball 3: the shot passes its centre at 2r sin 40; the object ball leaves 40.3
    // degrees off the shot line (the table's correction for 40 is 0.3), and the ghost ball touches it.
    const Vector3 toThree = s.Pos("Ball_3") - white;
    const float turn = std::asin(2 * r * std::sin(40 * 0.0174533f) / toThree.Flattened().Magnitude()) * 57.29578f;
    const Vector3 d = V2AimHelper::RotateYDegree(toThree.Flattened().Normalized(), turn);
    s.AimAlong(d);
    EXPECT_EQ(s.aim->TargetBallRigidBody.Get(), s.Body("Ball_3"));
    EXPECT_NEAR((s.marker->SimulatedPosition() - s.Pos("Ball_3")).Flattened().Magnitude(), 2 * r, 0.01f * r);
    EXPECT_NEAR(Vector3::Angle(s.aim->AimHelperDirection, d), 40.3f, 0.05f);
    EXPECT_LT(Vector3::Cross(d, s.aim->AimHelperDirection).y * turn, 0.0f)
        << "the object ball goes opposite the cue's turn";

    // Straight at the side cushion: a valid ghost ball a radius off it, no ball published.
    s.AimAlong({0, 0, -1});
    EXPECT_TRUE(s.marker->IsShown() && s.marker->IsValid());
    EXPECT_FALSE(s.aim->TargetBallRigidBody);
    EXPECT_EQ(s.aim->TargetBallRenderedPosition.y, -1.0f);
    EXPECT_FALSE(s.manager->IsPreciseAimOn());
    EXPECT_NEAR(s.marker->SimulatedPosition().x, white.x, 1e-3f);
}

TEST(AimLine, OnACaromTableTheLineIsTheCueBallsDeflectionAwayFromTheContactSide) {
    const TableLayout base = TableLayouts::Carom();
    const float r = base.BallRadius;
    AimScene s(Layout(base, {-base.Length / 4, 0, 0},
                      {{"BallRed", {0, 0, 0}}, {"BallYellow", {base.Length / 4, 0, base.Width / 3}}}));
    V2MatchRig::SetKind(*s.manager, V2MatchKind::Practice);
    ASSERT_TRUE(s.manager->PocketlessGameType());
    const Vector3 toRed = (s.Pos("BallRed") - s.Pos("BallWhite")).Flattened().Normalized();
    const float turn = std::asin(r / (base.Length / 4)) * 57.29578f; // a half-ball hit on either side
    for (float side : {1.0f, -1.0f}) {
        const Vector3 d = V2AimHelper::RotateYDegree(toRed, side * turn);
        s.AimAlong(d);
        ASSERT_EQ(s.aim->TargetBallRigidBody.Get(), s.Body("BallRed"));
        const Vector3 n = (s.marker->SimulatedPosition() - s.Pos("BallRed")).Flattened().Normalized();
        EXPECT_NEAR(Vector3::Angle(s.aim->AimHelperDirection, n), 99.0f, 0.05f);
        // The cue ball glances off towards the side it turned to, ahead of the contact.
        EXPECT_GT(Vector3::Cross(toRed, s.aim->AimHelperDirection).y * side, 0.0f) << side;
        EXPECT_GT(Vector3::Dot(s.aim->AimHelperDirection, d), 0.0f) << side;
    }
}

TEST(AimLine, AnIllegalFirstBallShowsTheInvalidMarkerAndNothingWhileBallsRoll) {
    const TableLayout base = TableLayouts::EightBall();
    AimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_8", {0, 0, 0}}, {"Ball_1", {0, 0, base.Width / 4}}}));
    V2MatchRig::Parts(*s.manager).GamePlayerManager = Testing::TwoPlayers(0, true, true);
    auto rules = std::make_shared<V2EightBallRules>(s.manager);
    V2MatchRig::Parts(*s.manager).GameRules = rules;
    rules->ResetTable();
    V2MatchRig::SetKind(*s.manager, V2MatchKind::Online);

    s.AimAt("Ball_8");
    ASSERT_TRUE(s.marker->IsShown());
    EXPECT_FALSE(s.marker->IsValid()) << "the eight ball may not be struck first on an open table";
    EXPECT_FALSE(s.manager->IsPreciseAimOn());
    EXPECT_FALSE(s.aim->TargetBallRigidBody);
    s.AimAt("Ball_1");
    EXPECT_TRUE(s.marker->IsValid());

    // Drawing on, but the balls roll: the frame's pass hides everything and draws nothing.
    s.aim->Enable();
    V2MatchRig::SetBallsResting(*s.manager, false);
    s.Step();
    EXPECT_FALSE(s.marker->IsShown());
    V2MatchRig::SetBallsResting(*s.manager, true);
    s.Step();
    EXPECT_TRUE(s.marker->IsShown());
}

TEST(AimLine, TheAgentsTargetLostIsReportedOncePerDeparture) {
    const TableLayout base = TableLayouts::EightBall();
    AimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_1", {0, 0, 0}}}));
    // Player 2 (the computer) has the turn.
    auto players = Testing::TwoPlayers(1, true, false, true);
    V2MatchRig::Parts(*s.manager).GamePlayerManager = players;
    V2MatchRig::SetKind(*s.manager, V2MatchKind::VersusAI);
    s.aim->AgentTargetName = "Ball_1";
    int lost = 0;
    const EventConnection agentTargetLostListener = s.aim->AgentTargetLost.Add([&] { ++lost; });
    s.AimAt("Ball_1");
    s.AimAlong({0, 0, 1});
    s.AimAlong({0, 0, -1});
    EXPECT_EQ(lost, 1) << "from the ball to a cushion and to another cushion";
    s.AimAt("Ball_1");
    s.AimAt("Ball_1");
    s.AimAlong({0, 0, 1});
    EXPECT_EQ(lost, 2);
    // On this client's turn it never fires.
    players->PassTurn();
    ASSERT_TRUE(players->IsItMyTurn());
    s.AimAt("Ball_1");
    s.AimAlong({0, 0, 1});
    EXPECT_EQ(lost, 2);
}

// Only the stroke decides: a cue pose that lags behind (the opponent's mirrored cue) changes nothing, so
// both sides of a live match ensure the same contacts.
TEST(AimLine, CollisionPositionFlagsOnlyThinBallContactsWhateverTheCuePose) {
    const TableLayout base = TableLayouts::EightBall();
    const float r = base.BallRadius;
    AimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_1", {0, 0, 0}}}));
    const Vector3 toBall = (s.Pos("Ball_1") - s.Pos("BallWhite")).Flattened().Normalized();
    struct Case {
        float sideways;
        bool ball, flagged;
    };
    // Offsets across the line, as fractions of the contact width 2r over the distance.
    const float span = 2 * r / (base.Length / 4);
    for (Case c : {Case{0.0f, true, false}, Case{0.5f, true, false}, Case{0.995f, true, true}}) {
        const Vector3 d = (toBall + Vector3::Cross(Vector3::Up(), toBall) * (span * c.sideways)).Normalized();
        s.cue->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));
        const Vector3 at = s.aim->CollisionPosition(s.Pos("BallWhite"), d);
        EXPECT_EQ(at.y != -100.0f, c.ball) << c.sideways;
        EXPECT_EQ(s.aim->IsBallCollisionNeedsToBeEnsured, c.flagged) << c.sideways;
        if (c.ball) {
            EXPECT_NEAR((at - s.Pos("Ball_1")).Magnitude(), 2 * r, 0.01f * r);
        }
    }
    EXPECT_EQ(s.aim->CollisionPosition(s.Pos("BallWhite"), {0, 0, 1}).y, -100.0f) << "a cushion first";
    EXPECT_FALSE(s.aim->IsBallCollisionNeedsToBeEnsured);
}

TEST(AimLane, TheHelperStatSizesTheLaneFromTheDefaultScale) {
    struct FactorCase {
        int stat;
        float factor;
    };
    for (FactorCase c : {FactorCase{-3, 0.1f}, FactorCase{0, 0.1f}, FactorCase{1, 0.1f}, FactorCase{5, 0.5f},
                         FactorCase{10, 1.0f}, FactorCase{15, 1.0f}})
        EXPECT_FLOAT_EQ(SynchronizedAimLine::GetFactor(c.stat), c.factor) << c.stat;

    Engine engine;
    EngineScope current{engine};
    GameObject* go = GameObject::Create("Lane");
    auto* lane = go->AddComponent<SynchronizedAimLine>();
    lane->DefaultLaneScale = {4.0f, 1.0f, 2.0f};
    lane->Initialize(nullptr);
    // A full helper loses 2.8 / 5 of its length; half of one its share and 2.8 / 2.5.
    lane->UpdateHelperStat(10);
    EXPECT_NEAR(lane->QuadScale().x, 4.0f - 0.56f, 1e-5f);
    EXPECT_FLOAT_EQ(lane->QuadScale().y, 1.0f);
    EXPECT_FLOAT_EQ(lane->QuadScale().z, 2.0f);
    lane->UpdateHelperStat(5);
    EXPECT_NEAR(lane->QuadScale().x, 2.0f - 1.12f, 1e-5f);
    EXPECT_FLOAT_EQ(lane->QuadScale().z, 1.0f);
    // The item modifier stores the player's share without the loss; extending shows the whole lane.
    lane->SetItemModifier(3);
    EXPECT_EQ(lane->CurrentPlayerHelperStat(), 3);
    EXPECT_NEAR(lane->QuadScale().x, 1.2f, 1e-5f);
    lane->ExtendAimLane();
    EXPECT_FLOAT_EQ(lane->QuadScale().x, 4.0f);
    lane->SetDefaultAimLane();
    EXPECT_NEAR(lane->QuadScale().x, 1.2f, 1e-5f);
    // A ray that meets no border (no table here) leaves the lane as it was.
    lane->TrimAtTableBorder({0, 0, 0}, {1, 0, 0});
    EXPECT_NEAR(lane->QuadScale().x, 1.2f, 1e-5f);
    Object::DestroyImmediate(go);
}

TEST(AimLane, AHigherHelperStatDrawsALongerLaneUpToTheCushion) {
    const TableLayout base = TableLayouts::EightBall();
    const float L = base.Length;
    AimScene s(Layout(base, {-L / 4, 0, 0}, {{"Ball_1", {0, 0, 0}}}));
    GameObject* go = GameObject::Create("Lane");
    auto* lane = go->AddComponent<SynchronizedAimLine>();
    lane->Line = Ref<LineRenderer>(go->AddComponent<LineRenderer>());
    lane->DefaultLaneScale = {L / 2, 1.0f, 1.0f};
    s.aim->AimLine = Ref<SynchronizedAimLine>(lane);
    lane->Initialize(s.manager);
    lane->SetMarkerRadius(s.r);
    float previous = 0.0f;
    for (int stat : {1, 3, 6, 10}) {
        lane->SetItemModifier(stat);
        s.AimAt("Ball_1");
        ASSERT_TRUE(lane->IsShown()) << stat;
        const float length = (lane->LineEnd() - lane->LineStart()).Magnitude();
        EXPECT_GT(length, previous) << "stat " << stat;
        previous = length;
    }
    // The full lane stops a radius short of the far cushion, straight on from the object ball.
    const float toCushion = L / 2 - s.Pos("Ball_1").x;
    EXPECT_NEAR(previous, toCushion - s.r, 0.05f);
    // The lowest stat still shows a stub: the border trim's minimum.
    lane->SetItemModifier(0);
    s.AimAt("Ball_1");
    ASSERT_TRUE(lane->IsShown());
    EXPECT_NEAR((lane->LineEnd() - lane->LineStart()).Magnitude(), 0.5f, 1e-4f);
    Object::DestroyImmediate(go);
}

} // namespace
} // namespace Quendra
