// The ball body on a real table: landing pose, teleports one step apart, parking, the sleep brake,
// pockets, the cushion correction and refused snapshots.
#include <gtest/gtest.h>
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "table_fixture.h"
#include "table/v2_cue_ball.h"

namespace Quendra::Testing {
namespace {

TEST(BallBody, RackSettlesAndTakesItsLandingPose) {
    TableScene s(TableLayouts::NineBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* one = s.BallScript("Ball_1");
    const TableBall& rack = s.layout.Balls[1];
    EXPECT_LT(Vector3::Distance(one->LandingPosition, rack.Position), 1e-3f);
    EXPECT_EQ(one->ID, 1);
    EXPECT_TRUE(one->IsBallTouchingTheTable);
    EXPECT_EQ(s.manager->Balls().size(), s.layout.Balls.size());
}

TEST(BallBody, SnapshotTeleportRunsOneStepPerStage) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("Ball_5");
    Rigidbody* body = s.Body("Ball_5");
    int called = 0;
    const Vector3 target{-5.0f, s.layout.BallRadius, 2.0f};
    ball->Sync(SyncData(target, Quaternion::Identity(), BallState::OnTable), [&] { ++called; });
    // Stage 1 runs before this step's integration, stage 2 after it: one physics step apart.
    s.Step();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_LT(Vector3::Distance(body->Position(), target), 1e-4f);
    s.Step(); // released a step later
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(called, 0);
    s.Step();
    EXPECT_EQ(called, 1) << "the end action runs once, a step after the release";
    s.Step(5);
    EXPECT_EQ(called, 1);
}

TEST(BallBody, ParkingInTheSameStepAsASnapshotParksFirst) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("Ball_3");
    const Vector3 target{4.0f, s.layout.BallRadius, -3.0f};
    ball->MakeInactive(BallState::Pocketed);
    ball->Sync(SyncData(target, Quaternion::Identity(), BallState::OnTable));
    s.Step(2);
    EXPECT_EQ(ball->State(), BallState::Pocketed);
    const Vector3 park = ball->ParkingPlace();
    EXPECT_EQ(park.x, s.layout.InactiveBallBed.x - 6.0f) << "ball 3 parks 3 x 3 - 3 units along -x";
    s.Step(3);
    EXPECT_LT(Vector3::Distance(s.Body("Ball_3")->Position(), target), 1e-3f);
    EXPECT_EQ(ball->State(), BallState::OnTable);
    EXPECT_FALSE(s.Body("Ball_3")->IsKinematic());
}

TEST(BallBody, ParkingDuringAMoveHomeKeepsTheBallParked) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("Ball_6");
    Rigidbody* body = s.Body("Ball_6");
    ball->Restart();
    s.Step(); // the move home is under way
    ball->MakeInactive(BallState::Pocketed);
    s.Step(10);
    EXPECT_EQ(ball->State(), BallState::Pocketed);
    EXPECT_TRUE(body->IsKinematic()) << "the superseded move home must not release the parked ball";
    EXPECT_LT(Vector3::Distance(body->Position(), ball->ParkingPlace()), 1e-4f);
}

TEST(BallBody, ParkingRightAfterARestartKeepsTheBallParked) {
    // A re-rack followed at once by ball in hand: the cue ball must stay parked, not go home unseen.
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("BallWhite");
    Rigidbody* body = s.Body("BallWhite");
    ball->Restart();
    ball->MakeInactive(BallState::Out);
    s.Step(10);
    EXPECT_EQ(ball->State(), BallState::Out);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_LT(Vector3::Distance(body->Position(), ball->ParkingPlace()), 1e-4f);
    // The other order still moves the ball home once it has been parked.
    ball->MakeInactive(BallState::Pocketed);
    ball->Restart();
    s.Step(10);
    EXPECT_EQ(ball->State(), BallState::OnTable);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_LT(Vector3::Distance(body->Position(), ball->LandingPosition), 1e-3f);
}

// A step's layout given as the rack first comes to rest (on a slow machine the match's clock runs ahead of
// the physics steps, and the layout comes while the rack still settles): the first rest must not take the
// ball back to its rack spot.
TEST(BallBody, APlaceGivenBeforeTheFirstRestIsKept) {
    TableScene s(TableLayouts::EightBall());
    // The step in which the racked ball falls asleep; its own update has not seen that yet.
    for (int i = 0; i < 600 && !s.Body("Ball_1")->IsSleeping(); ++i) s.Step();
    ASSERT_TRUE(s.Body("Ball_1")->IsSleeping());
    V2Ball* ball = s.BallScript("Ball_1");
    const Vector3 target{-4.0f, s.layout.BallRadius, 2.5f};
    ball->RestartAt(target);
    ASSERT_TRUE(s.SettleAll());
    EXPECT_LT(Vector3::Distance(s.Body("Ball_1")->Position(), target), 1e-3f);
    EXPECT_LT(Vector3::Distance(ball->LandingPosition, target), 1e-3f);
    // An already settled ball goes there too.
    const Vector3 other{3.0f, s.layout.BallRadius, -2.0f};
    s.BallScript("Ball_2")->RestartAt(other);
    ASSERT_TRUE(s.SettleAll());
    EXPECT_LT(Vector3::Distance(s.Body("Ball_2")->Position(), other), 1e-3f);
}

TEST(BallBody, CueBallParksAtTheMirroredBedHeight) {
    TableScene s(TableLayouts::EightBall());
    V2Ball* cue = s.BallScript("BallWhite");
    const Vector3 bed = s.layout.InactiveBallBed;
    EXPECT_EQ(cue->ParkingPlace(), (Vector3{bed.x, -bed.y, bed.z}));
}

TEST(BallBody, RefusesSnapshotsThatAreNotFiniteOrOffTheTable) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("Ball_2");
    const Vector3 before = s.Body("Ball_2")->Position();
    const float nan = std::nanf("");
    for (const SyncData& bad : {SyncData({nan, 0, 0}, Quaternion::Identity(), BallState::OnTable),
                                SyncData({0, 0.3f, 0}, Quaternion(nan, 0, 0, 1), BallState::OnTable),
                                SyncData({400, 0.3f, 0}, Quaternion::Identity(), BallState::OnTable),
                                SyncData({0, 0.3f, 0}, Quaternion::Identity(), static_cast<BallState>(7))}) {
        ball->Sync(bad);
        s.Step(4);
        EXPECT_EQ(s.Body("Ball_2")->Position(), before);
        EXPECT_FALSE(s.Body("Ball_2")->IsKinematic());
    }
    // A ball pressed into the side cushion, and one hanging in a corner mouth, are on the table.
    const float r = s.layout.BallRadius;
    for (const Vector3 at : {Vector3{0, r, s.layout.Width / 2 - r + 0.01f},
                             Vector3{s.layout.Length / 2, r, s.layout.Width / 2 - 0.5f * r}}) {
        ball->Sync(SyncData(at, Quaternion::Identity(), BallState::OnTable));
        s.Step(2);
        EXPECT_LT(Vector3::Distance(s.Body("Ball_2")->Position(), at), 1e-3f) << at.x << ", " << at.z;
        s.Step(2);
    }
}

TEST(BallBody, SleepBrakeEngagesAfterAHundredSlowSteps) {
    // A ball crawling at 0.2 m/s (squared speed 4 in world units) on the big test table.
    TableLayout withBall = TableLayouts::Test(12, 12, 0.028575f, 0.17f);
    withBall.Balls.push_back({"Ball_1", {0, 0.28575f, 0}, Color::White(), 1, false, false});
    TableScene u(withBall);
    ASSERT_TRUE(u.SettleAll());
    Rigidbody* body = u.Body("Ball_1");
    auto roll = [&](float speed) {
        body->SetVelocity({speed, 0, 0});
        body->SetAngularVelocity({0, 0, -speed / 0.28575f});
    };
    roll(2.0f);
    u.Step(100);
    EXPECT_EQ(body->Drag(), 0.0f) << "100 slow steps are tolerated";
    u.Step(2);
    EXPECT_EQ(body->Drag(), V2Ball::Drag);
    roll(8.0f);
    u.Step(1);
    EXPECT_EQ(body->Drag(), 0.0f) << "a push above the threshold restores the drags at once";
}

TEST(BallBody, PocketedBallIsReportedOnceAndParked) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    int pocketed = 0;
    const EventConnection ballPocketedListener = s.manager->BallPocketed.Add([&](GameObject*) { ++pocketed; });
    // Ball 1 put in the open near a corner, then rolled into that corner pocket.
    Rigidbody* body = s.Body("Ball_1");
    body->SetPosition({s.layout.Length / 2 - 3.0f, s.layout.BallRadius, s.layout.Width / 2 - 2.0f});
    s.Step();
    const Vector3 corner{s.layout.Length / 2, s.layout.BallRadius, s.layout.Width / 2};
    const Vector3 dir = (corner - body->Position()).Flattened().Normalized();
    body->SetVelocity(dir * 20.0f);
    body->SetAngularVelocity(Vector3::Cross(Vector3::Up(), dir * 20.0f) / s.layout.BallRadius);
    for (int i = 0; i < 300 && pocketed == 0; ++i) s.Step();
    s.Step(5);
    V2Ball* ball = s.BallScript("Ball_1");
    EXPECT_EQ(pocketed, 1);
    EXPECT_EQ(ball->State(), BallState::Pocketed);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_LT(Vector3::Distance(body->Position(), ball->ParkingPlace()), 1e-3f);
    EXPECT_TRUE(s.SettleAll()) << "a parked ball counts as resting";
}

TEST(BallBody, BallThatRollsUnderTheRailsAfterADropIsStillPocketed) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    int pocketed = 0;
    const EventConnection ballPocketedListener = s.manager->BallPocketed.Add([&](GameObject*) { ++pocketed; });
    // Below the bed, under the long rail beside a corner pocket: out of reach of that pocket's own trigger.
    Rigidbody* body = s.Body("Ball_2");
    body->SetPosition({-s.layout.Length / 2 - 1.2f, -1.0f, -s.layout.Width / 2 + 0.6f});
    body->SetVelocity({});
    for (int i = 0; i < 300 && pocketed == 0; ++i) s.Step();
    EXPECT_EQ(pocketed, 1);
    EXPECT_EQ(s.BallScript("Ball_2")->State(), BallState::Pocketed);
    EXPECT_TRUE(s.SettleAll()) << "the table comes to rest";
}

TEST(BallBody, BallEnteringTwoPocketTriggersAtOnceIsReportedOnce) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    int pocketed = 0, fallen = 0;
    const EventConnection ballPocketedListener = s.manager->BallPocketed.Add([&](GameObject*) { ++pocketed; });
    const EventConnection ballJumpOffTableListener = s.manager->BallJumpOffTable.Add([&](GameObject*) { ++fallen; });
    // Deep in a pocket, where its own trigger overlaps the catcher over the tray.
    const float R = s.layout.BallRadius;
    const Vector3 pocket = s.layout.Pockets[0].Position;
    Rigidbody* body = s.Body("Ball_3");
    body->SetPosition({pocket.x, -6.5f * R, pocket.z});
    body->SetVelocity({});
    s.Step(10);
    EXPECT_EQ(pocketed, 1);
    EXPECT_EQ(fallen, 0);
    EXPECT_EQ(s.BallScript("Ball_3")->State(), BallState::Pocketed);
}

TEST(BallBody, BallThatComesToRestOnARailIsOffTheTable) {
    TableScene s(TableLayouts::Snooker());
    ASSERT_TRUE(s.SettleAll());
    int fallen = 0;
    const EventConnection ballJumpOffTableListener = s.manager->BallJumpOffTable.Add([&](GameObject*) { ++fallen; });
    // Laid on the rail top behind a long cushion, where a jump can leave it.
    const TableLayout& l = s.layout;
    Rigidbody* body = s.Body("RedBall_5");
    body->SetPosition(
        {l.Length / 4, l.CushionHeight + l.BallRadius + 0.01f, l.Width / 2 + l.CushionDepth + l.RailWidth / 2});
    body->SetVelocity({});
    body->SetAngularVelocity({});
    for (int i = 0; i < 600 && fallen == 0; ++i) s.Step();
    EXPECT_EQ(fallen, 1);
    EXPECT_EQ(s.BallScript("RedBall_5")->State(), BallState::Out);
    EXPECT_TRUE(s.SettleAll()) << "the table comes to rest";
}

TEST(BallBody, BallThatComesToRestOnTheFrameBesideTheTableIsOffTheTable) {
    TableScene s(TableLayouts::Snooker());
    ASSERT_TRUE(s.SettleAll());
    int fallen = 0;
    const EventConnection ballJumpOffTableListener = s.manager->BallJumpOffTable.Add([&](GameObject*) { ++fallen; });
    // A ledge of the frame under the bed, out beyond the side rail: a ball that jumps the rail lands there.
    const TableLayout& l = s.layout;
    const float outside = l.Width / 2 + l.CushionDepth + l.RailWidth + 2 * l.BallRadius;
    GameObject* ledge = GameObject::Create("Ledge");
    ledge->GetTransform()->SetPosition({0, -3.0f, -outside});
    auto* top = ledge->AddComponent<BoxCollider>();
    top->SetSize({10, 1, 2});
    PhysicMaterial felt;
    felt.Surface = BilliardsSurface::Cloth;
    top->SetMaterial(felt);
    Rigidbody* body = s.Body("RedBall_10");
    body->SetPosition({0.5f, -2.5f + l.BallRadius + 0.01f, -outside});
    body->SetVelocity({});
    body->SetAngularVelocity({});
    for (int i = 0; i < 600 && fallen == 0; ++i) s.Step();
    EXPECT_EQ(fallen, 1);
    EXPECT_EQ(s.BallScript("RedBall_10")->State(), BallState::Out);
    EXPECT_TRUE(s.SettleAll()) << "the table comes to rest";
}

TEST(BallBody, CushionCorrectionRollsOnAtTheRolledSpeedAndLeavesJawsAlone) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2Ball* ball = s.BallScript("Ball_7");
    Rigidbody* body = s.Body("Ball_7");
    // Head-on without spin: straight back, at the speed the cloth leaves a sliding ball once it rolls.
    body->SetVelocity({10, 0, 0});
    body->SetAngularVelocity({});
    s.Step();
    body->SetVelocity({-8, 0, 0});
    body->SetAngularVelocity({});
    ball->ManuelCollision({-1, 0, 0});
    EXPECT_LT(Vector3::Distance(body->Velocity(), {-8 * 5.0f / 7.0f, 0, 0}), 1e-3f);
    // A jaw's normal at 45 degrees is not corrected.
    body->SetVelocity({-3, 0, 3});
    ball->ManuelCollision(Vector3{-1, 0, -1}.Normalized());
    EXPECT_LT(Vector3::Distance(body->Velocity(), {-3, 0, 3}), 1e-4f);
}

} // namespace
} // namespace Quendra::Testing
