// The automatic aim at turn start (when it applies, which ball it turns the cue to) and the contact
// enforcement of thin shots.
#include <gtest/gtest.h>

#include "../table/aim_fixture.h"
#include "content/match/match_scene_builder.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/engine/object.h"
#include "match/cue_ball_ensure_collision.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using Testing::AimScene;
using Testing::Layout;

// A hot-seat eight-ball match on an open table, past the break, with the table's pocket targets.
struct AutoAimScene : AimScene {
    std::shared_ptr<V2EightBallRules> rules;
    std::shared_ptr<V2PlayerManager> players;

    // The players and the match kind are in place before the rules are built on the manager. The
    // break flag is cleared after ResetTable, so the scene starts past the break whatever the
    // reset leaves; a test that wants the break sets it again.
    explicit AutoAimScene(const TableLayout& l, bool multiPlayer = true, bool hotseat = true, int turn = 0)
        : AimScene(l) {
        players = Testing::TwoPlayers(turn, multiPlayer, hotseat);
        V2MatchRig::Parts(*manager).GamePlayerManager = players;
        if (hotseat) V2MatchRig::SetKind(*manager, V2MatchKind::Hotseat);
        rules = std::make_shared<V2EightBallRules>(manager);
        V2MatchRig::Parts(*manager).GameRules = rules;
        rules->ResetTable();
        rules->SetBreakShot(false);
        cue->SetCueBallTarget(manager->CueBall());
        // The pocket targets are the children of one template object made for the layout's game;
        // the auto aim gets their transforms as a list, which a test can replace with an empty
        // one.
        GameObject* targets = Object::Instantiate(MatchSceneBuilder::PocketAIColliderTemplate(l.Game));
        std::vector<Transform*> colliders;
        for (int i = 0; i < targets->GetTransform()->ChildCount(); ++i)
            colliders.push_back(targets->GetTransform()->GetChild(i));
        autoAim->SetTargetColliders(colliders);
        Step();
    }
    // Height is dropped and the length set to 1, so the dot product with Towards is the cosine of
    // the angle seen from above and a tilted cue does not count as a miss.
    Vector3 CueForward() const { return cue->GetTransform()->Forward().Flattened().Normalized(); }
    Vector3 Towards(const std::string& name) const { return (Pos(name) - Pos("BallWhite")).Flattened().Normalized(); }
};

// The cue ball, a ball on the straight line to the far corner pocket, and a nearer ball off any line.
TableLayout StraightAndNear(bool blocker) {
    const TableLayout base = TableLayouts::EightBall();
    const Vector3 white{-base.Length / 4, 0, 0};
    const Vector3 line = (Testing::FarCornerPocket(base) - white).Flattened();
    // A level unit vector square to the shot line. The blocker sits 1.3 ball radii along it, and
    // two balls touch at 2 radii between centres, so it reaches into the path of a ball rolling
    // down the line.
    const Vector3 across = Vector3::Cross(Vector3::Up(), line.Normalized());
    // Ball_1 lies at 0.6 of the way to the pocket. Ball_2 is a tenth of the table's length ahead
    // and a fifth of its width aside, nearer but on no pocket line, so the two rules pick
    // different balls.
    std::vector<std::pair<std::string, Vector3>> balls{
        {"Ball_1", white + line * 0.6f}, {"Ball_2", white + Vector3{base.Length * 0.1f, 0, -base.Width * 0.2f}}};
    // A ball just off the line in front of the pocket: the pocket is still the target.
    if (blocker) balls.push_back({"Ball_3", white + line * 0.85f + across * (1.3f * base.BallRadius)});
    return Layout(base, white, balls);
}

TEST(AutoAim, TurnsTheCueToTheStraightestPocketableBallElseTheNearest) {
    for (bool blocker : {false, true}) {
        AutoAimScene s(StraightAndNear(blocker));
        // The cue starts pointing along z, away from both balls, so the direction found afterwards
        // is the auto aim's work.
        s.cue->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));
        s.autoAim->CheckAutoAim();
        // A cosine above 0.9999 allows an error of about 0.8 degrees.
        EXPECT_GT(Vector3::Dot(s.CueForward(), s.Towards("Ball_1")), 0.9999f) << "blocker " << blocker;
    }
    // Without pocket targets the nearest ball that may be struck.
    AutoAimScene s(StraightAndNear(false));
    // With no targets there is no pocket line to judge by, so the same layout now gives Ball_2.
    s.autoAim->SetTargetColliders({});
    s.autoAim->CheckAutoAim();
    EXPECT_GT(Vector3::Dot(s.CueForward(), s.Towards("Ball_2")), 0.9999f);
}

TEST(AutoAim, AppliesOnlyToALocalPlayersPocketShot) {
    // The last two rows differ in hotseat as well as in the result: both have turn 1, but in a hot
    // seat the second player sits at this device too, so the aim applies.
    struct Case {
        const char* what;
        GameType game;
        bool practice, breakShot, challenge, multiPlayer, hotseat;
        int turn;
        bool applies;
    };
    const Case cases[] = {
        {"an eight-ball shot", GameType::EightBall, false, false, false, true, true, 0, true},
        {"nine-ball and snooker too", GameType::Snooker, false, false, false, true, true, 0, true},
        {"the break", GameType::EightBall, false, true, false, true, true, 0, false},
        {"a challenge's break", GameType::EightBall, false, true, true, true, true, 0, true},
        {"carom", GameType::Carom, false, false, false, true, true, 0, false},
        {"three-cushion", GameType::ThreeCushion, false, false, false, true, true, 0, false},
        {"practice", GameType::EightBall, true, false, false, true, true, 0, false},
        {"the opponent's turn", GameType::EightBall, false, false, false, true, false, 1, false},
        {"the hot-seat partner's turn", GameType::EightBall, false, false, false, true, true, 1, true},
    };
    for (const Case& c : cases) {
        AutoAimScene s(StraightAndNear(false), c.multiPlayer, c.hotseat, c.turn);
        // The game type changes on the manager alone. The table and the rules object stay those of
        // eight-ball, so the refusal for carom comes from the type and not from a different
        // layout.
        V2MatchRig::SetGameType(*s.manager, c.game);
        if (c.practice) V2MatchRig::SetKind(*s.manager, V2MatchKind::Practice);
        else if (c.challenge) V2MatchRig::SetKind(*s.manager, V2MatchKind::SoloChallenge);
        s.rules->SetBreakShot(c.breakShot);
        const Quaternion before = Quaternion::LookRotation({0, 0, 1});
        s.cue->GetTransform()->SetRotation(before);
        s.autoAim->CheckAutoAim();
        // Both the answer and its effect are checked: where the aim does not apply, CheckAutoAim
        // must leave the cue where it was. A cosine under 0.999 means it turned by more than about
        // 2.6 degrees.
        EXPECT_EQ(s.autoAim->CanApplyAutoAim(), c.applies) << c.what;
        EXPECT_EQ(Vector3::Dot(s.CueForward(), {0, 0, 1}) < 0.999f, c.applies)
            << c.what << ": the cue turned or stayed wrongly";
    }
}

TEST(AutoAim, LeavesTheCueAloneWhenNoBallMayBeStruck) {
    const TableLayout base = TableLayouts::EightBall();
    // The eight ball is alone on the table and lies along x from the cue ball, at a right angle to
    // the cue. Had it been chosen, the dot product would drop to about 0.
    AutoAimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_8", {0, 0, 0}}}));
    s.cue->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));
    s.autoAim->CheckAutoAim();
    EXPECT_GT(Vector3::Dot(s.CueForward(), {0, 0, 1}), 0.9999f);
}

TEST(ContactEnforcement, OnlyThinBallContactsAreWatchedUntilTheContactOrAStop) {
    const TableLayout base = TableLayouts::EightBall();
    const float r = base.BallRadius;
    struct Case {
        const char* what;
        // Sideways is the aim's offset at the ball as a share of two ball radii, the distance at
        // which contact is lost: 0 is a full hit and 0.995 passes 1.99 radii from the centre, a
        // bare graze. Power is a share of the cue ball's maximum.
        float sideways, power;
        bool armed, contact;
    };
    const Case cases[] = {
        {"full ball", 0.0f, 0.3f, false, true},
        {"thin contact", 0.995f, 0.3f, true, true},
        {"thin contact, too soft to get there", 0.995f, 0.004f, true, false},
    };
    for (const Case& c : cases) {
        AimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_1", {0, 0, 0}}}));
        V2MatchRig::Parts(*s.manager).Cue = Ref<V2Cue>(s.cue);
        V2CueBall* white = s.manager->CueBall();
        white->InitReferences(s.manager);
        auto* ensure = white->GetComponent<CueBallEnsureCollision>();
        ASSERT_NE(ensure, nullptr);
        EXPECT_FALSE(ensure->Enabled()) << "off until a shot arms it";
        const Vector3 toBall = (s.Pos("Ball_1") - s.Pos("BallWhite")).Flattened().Normalized();
        // Two radii divided by the distance of a quarter table length turn that offset into a
        // slope, which is added to the unit vector towards the ball.
        const float span = 2 * r / (base.Length / 4);
        const Vector3 d = (toBall + Vector3::Cross(Vector3::Up(), toBall) * (span * c.sideways)).Normalized();
        s.cue->GetTransform()->SetRotation(Quaternion::LookRotation(d));
        const Vector3 ball1 = s.Pos("Ball_1");
        white->Hit(QuendraNetwork::HitBallData(d, {}, white->MaxPower() * c.power));
        EXPECT_EQ(ensure->Enabled(), c.armed) << c.what;
        if (c.armed) {
            // The predicted position is the cue ball's centre at contact, so it must lie two radii
            // from Ball_1, here within a hundredth of a radius.
            EXPECT_NEAR((ensure->CollisionPosition() - ball1).Magnitude(), 2 * r, 0.01f * r) << c.what;
        }
        // At least 120 steps run even when nothing is armed, which gives the full hit time to
        // reach the ball. An armed shot may take up to 600 until the contact or the stop switches
        // the watching off.
        for (int i = 0; i < 600 && (ensure->Enabled() || i < 120); ++i) s.Step();
        EXPECT_FALSE(ensure->Enabled()) << c.what;
        // In the soft case the watching ends although Ball_1 has not moved, so coming to rest ends
        // it too.
        EXPECT_EQ((s.Pos("Ball_1") - ball1).Magnitude() > 0.001f, c.contact) << c.what;
    }
    // A cushion first never arms it.
    AimScene s(Layout(base, {-base.Length / 4, 0, 0}, {{"Ball_1", {0, 0, 0}}}));
    V2MatchRig::Parts(*s.manager).Cue = Ref<V2Cue>(s.cue);
    V2CueBall* white = s.manager->CueBall();
    white->InitReferences(s.manager);
    s.cue->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));
    // The shot goes along z, square to the line to Ball_1, and so meets a cushion first. Hit
    // itself decides whether to arm, so the check needs no steps.
    white->Hit(QuendraNetwork::HitBallData({0, 0, 1}, {}, white->MaxPower() * 0.3f));
    EXPECT_FALSE(white->GetComponent<CueBallEnsureCollision>()->Enabled());
}

} // namespace
} // namespace Quendra
