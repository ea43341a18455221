// Shot impulses of the cue ball, ball identities from object names, and the respot search.
#include <gtest/gtest.h>
#include <cmath>
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_snooker_ball.h"
#include "table_fixture.h"

namespace Quendra::Testing {
namespace {

using QuendraNetwork::HitBallData;

// Hit only stores the shot. The next physics step turns it into a force and a torque on the body
// and clears the pending flag. The balls are settled first so that the velocity read before the
// step is exactly zero.
TEST(CueBall, ShotBecomesImpulseAtTheNextStep) {
    TableScene s(TableLayouts::EightBall());
    ASSERT_TRUE(s.SettleAll());
    V2CueBall* cue = s.Ball("BallWhite")->GetComponent<V2CueBall>();
    Rigidbody* body = s.Body("BallWhite");
    // This is 5.1, and 5.1 / 0.17 gives the 30 units per second checked after the step. The
    // tolerance of 1 there leaves room for what the step itself takes off.
    const float P = 0.17f * 30.0f; // 3 m/s for a pool ball
    cue->Hit(HitBallData({1, 0, 0}, {0, 0.5f, 0}, P));
    EXPECT_TRUE(cue->HitPending());
    EXPECT_EQ(body->Velocity(), Vector3{}) << "nothing moves before the physics step";
    s.Step();
    EXPECT_FALSE(cue->HitPending());
    EXPECT_EQ(cue->forceVec3, (Vector3{P, 0, 0}));
    // Top spin: k = P x 0.1 x 2.43, torque -(k d.x s.y) about z, no side spin.
    const float k = P * 0.1f * 2.43f;
    EXPECT_NEAR(cue->torqueVec3.z, -k * 0.5f, 1e-5f);
    EXPECT_EQ(cue->torqueVec3.x, 0.0f);
    EXPECT_EQ(cue->torqueVec3.y, 0.0f);
    EXPECT_NEAR(body->Velocity().x, 30.0f, 1.0f);
    EXPECT_LT(body->AngularVelocity().z, 0.0f) << "top spin rolls the ball forward along +x";
}

TEST(CueBall, DrawAndSideUseTheirOwnFactors) {
    TableScene s(TableLayouts::EightBall());
    V2CueBall* cue = s.Ball("BallWhite")->GetComponent<V2CueBall>();
    const float P = 2.0f;
    cue->Hit(HitBallData({0, 0, 1}, {0.4f, -0.5f, 0}, P));
    s.Step();
    const float k = P * 0.3f;
    EXPECT_NEAR(cue->torqueVec3.x, k * 1 * -0.5f, 1e-5f);
    EXPECT_NEAR(cue->torqueVec3.y, -(P * 0.25f * 0.91f * 0.4f), 1e-5f);
    EXPECT_NEAR(cue->torqueVec3.z, 0.0f, 1e-6f);
}

// A refused shot leaves nothing pending, so the flag alone tells the two outcomes apart. The bad
// cases cover power that is zero, negative, NaN or over the maximum, an aim or contact offset that
// is NaN or too long, and an aim without a usable flat part. In the last bad case the flat part
// (0.6, 0.8) has length 1, but the vertical part of -2 is too steep.
TEST(CueBall, RefusesBadShotsAndIgnoresZeroPower) {
    TableScene s(TableLayouts::EightBall());
    V2CueBall* cue = s.Ball("BallWhite")->GetComponent<V2CueBall>();
    const float nan = std::nanf("");
    const float tooMuch = cue->MaxPower() * 2;
    for (const HitBallData& bad : {HitBallData({1, 0, 0}, {}, 0.0f), HitBallData({1, 0, 0}, {}, -3.0f),
                                   HitBallData({1, 0, 0}, {}, nan), HitBallData({nan, 0, 0}, {}, 1.0f),
                                   HitBallData({1, 0, 0}, {0, nan, 0}, 1.0f), HitBallData({1, 0, 0}, {}, tooMuch),
                                   HitBallData({3, 0, 0}, {}, 1.0f), HitBallData({1, 0, 0}, {2, 0, 0}, 1.0f),
                                   HitBallData({0, -1, 0}, {}, 1.0f), HitBallData({0.6f, -2.0f, 0.8f}, {}, 1.0f)}) {
        cue->Hit(bad);
        EXPECT_FALSE(cue->HitPending()) << bad.ToString();
    }
    // The cue's own shots: a flat unit aim with its vertical component written in, not normalised again.
    for (const HitBallData& good :
         {HitBallData({0.6f, -0.3f, 0.8f}, {}, 1.0f), HitBallData({0.96f, -0.1f, 0.28f}, {}, 1.0f)}) {
        cue->Hit(good);
        EXPECT_TRUE(cue->HitPending()) << good.ToString();
        // The step uses up the accepted shot, so the flag read in the next round belongs to that
        // round's shot.
        s.Step();
    }
}

TEST(BallIdentity, PoolNumbersAndGroupsComeFromTheName) {
    EXPECT_EQ(V2PoolBall::DetermineBallType(8), EightBallType::Ball_8);
    EXPECT_EQ(V2PoolBall::DetermineBallType(1), EightBallType::Solids);
    EXPECT_EQ(V2PoolBall::DetermineBallType(15), EightBallType::Stripes);
    // The numbers just outside 1 to 15, and a negative one, give None instead of falling into a
    // neighbouring group.
    for (int n : {0, 16, -3}) EXPECT_EQ(V2PoolBall::DetermineBallType(n), EightBallType::None) << n;
    TableScene s(TableLayouts::EightBall());
    // No step has run yet, so the number, the ID and the group must already be set once the scene
    // is built.
    V2PoolBall* twelve = s.Ball("Ball_12")->GetComponent<V2PoolBall>();
    EXPECT_EQ(twelve->BallNumber, 12);
    EXPECT_EQ(s.BallScript("Ball_12")->ID, 12);
    EXPECT_EQ(twelve->ToString(), "Ball: 12, Stripes");
}

TEST(BallIdentity, SnookerTypesIdsAndPoints) {
    TableScene s(TableLayouts::Snooker());
    s.Step();
    struct Case {
        const char* name;
        SnookerBallType type;
        int id, point;
        bool respot;
    };
    // A red takes its ID from the number in its name. The colours have fixed IDs that do not
    // follow their points: black is 16 with 7 points, yellow 21 with 2. One can't be derived from
    // the other.
    for (const Case& c :
         {Case{"RedBall_7", SnookerBallType::Red, 7, 1, false}, Case{"PinkBall", SnookerBallType::Pink, 20, 6, true},
          Case{"BlackBall", SnookerBallType::Black, 16, 7, true},
          Case{"YellowBall", SnookerBallType::Yellow, 21, 2, true}}) {
        V2SnookerBall* b = s.Ball(c.name)->GetComponent<V2SnookerBall>();
        EXPECT_EQ(b->BallType, c.type) << c.name;
        EXPECT_EQ(s.BallScript(c.name)->ID, c.id) << c.name;
        EXPECT_EQ(b->Point, c.point) << c.name;
        EXPECT_EQ(b->CanRespot, c.respot) << c.name;
    }
}

// A respot runs in stages: RepositionBall records the request and picks the place, Respot acts
// once the balls rest, and further steps bring the ball there. The manager's resting flag is set
// by hand to hold the test between these stages.
TEST(Respot, FirstFreePlaceNearHomeAfterTheBallsRest) {
    TableScene s(TableLayouts::Snooker());
    ASSERT_TRUE(s.SettleAll());
    V2SnookerBall* pink = s.Ball("PinkBall")->GetComponent<V2SnookerBall>();
    V2Ball* pinkBall = s.BallScript("PinkBall");
    const Vector3 home = pinkBall->LandingPosition;
    // Home free: exactly back to the landing pose, once the balls rest.
    pinkBall->MakeInactive(BallState::Pocketed);
    s.Step(3);
    V2MatchRig::SetBallsResting(*s.manager, false);
    pink->RepositionBall();
    EXPECT_TRUE(pink->RespotRequest);
    EXPECT_FALSE(s.manager->AreSnookerBallResting());
    // The place is already chosen while the request still waits for the balls to rest.
    EXPECT_EQ(pink->ResetLocation(), home);
    V2MatchRig::SetBallsResting(*s.manager, true);
    pink->Respot();
    EXPECT_FALSE(pink->RespotRequest);
    EXPECT_TRUE(pink->IsOnTable()) << "on the table while it moves back";
    EXPECT_FALSE(s.manager->AreSnookerBallResting()) << "the wait lasts until the ball stands on its place";
    s.Step(5);
    EXPECT_TRUE(s.manager->AreSnookerBallResting());
    EXPECT_LT(Vector3::Distance(s.Body("PinkBall")->Position(), home), 1e-3f);
    EXPECT_EQ(pinkBall->State(), BallState::OnTable);

    // The brown's home covered by the blue: one unit towards +x; that covered too: towards -x.
    V2SnookerBall* brown = s.Ball("BrownBall")->GetComponent<V2SnookerBall>();
    V2Ball* brownBall = s.BallScript("BrownBall");
    const Vector3 spot = brownBall->LandingPosition;
    brownBall->MakeInactive(BallState::Pocketed);
    s.Step(3);
    s.Body("BlueBall")->SetPosition(spot);
    s.Step();
    // The search is called directly, without a request or the resting flag, because only the
    // chosen place matters from here on.
    brown->FindSuitableResetLocation();
    EXPECT_LT(Vector3::Distance(brown->ResetLocation(), spot + Vector3{1, 0, 0}), 1e-4f);
    s.Body("BlackBall")->SetPosition(spot + Vector3{1, 0, 0});
    s.Step();
    brown->FindSuitableResetLocation();
    EXPECT_LT(Vector3::Distance(brown->ResetLocation(), spot - Vector3{1, 0, 0}), 1e-4f);
}

// A colour knocked before its first rest (on a slow machine the break may come while the table still
// settles) is still respotted on its spot, not where it first came to rest.
TEST(Respot, AColourKnockedBeforeItsFirstRestKeepsItsSpot) {
    TableScene s(TableLayouts::Snooker());
    // The spot is read from the layout, since LandingPosition is the value being tested.
    Vector3 spot;
    for (const TableBall& b : s.layout.Balls)
        if (b.Name == "PinkBall") spot = b.Position;
    // There is no SettleAll before this knock; the ball must be moving before it has ever come to
    // rest.
    s.Body("PinkBall")->SetVelocity({0, 0, -16.0f * s.layout.BallRadius});
    ASSERT_TRUE(s.SettleAll());
    // Without a clear distance between the resting place and the spot, the next check would also
    // pass for a home taken from where the ball stopped.
    ASSERT_GT(Vector3::Distance(s.Body("PinkBall")->Position(), spot), 2 * s.layout.BallRadius) << "the knock moved it";
    V2Ball* pinkBall = s.BallScript("PinkBall");
    EXPECT_LT(Vector3::Distance(pinkBall->LandingPosition, spot), 1e-3f);
    pinkBall->MakeInactive(BallState::Pocketed);
    s.Step(3);
    V2SnookerBall* pink = s.Ball("PinkBall")->GetComponent<V2SnookerBall>();
    pink->FindSuitableResetLocation();
    EXPECT_LT(Vector3::Distance(pink->ResetLocation(), spot), 1e-3f);
    // A red has no spot: its home is where the rack came to rest.
    EXPECT_LT(Vector3::Distance(s.BallScript("RedBall_1")->LandingPosition, s.Body("RedBall_1")->Position()), 1e-3f);
}

} // namespace
} // namespace Quendra::Testing
