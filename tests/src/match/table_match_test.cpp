// Matches on the real table: the match scene, the room, the table build, real shots through the physics,
// ball in hand through its component and turn snapshots, from the break to game over.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "content/match/local_match_launcher.h"
#include "content/match/match_scene_builder.h"
#include "content/tables/table_layouts.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "realtime/v2_session_events.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/start_settings_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "records/web/match_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;
// CurrentState() is compared with these as plain integers, so the values have to keep the
// numbering of the match's state machine. An unscoped enum lets the comparisons go without casts.
enum StateId { Start = 0, BreakRep = 1, Break = 2, Play = 3, FoulRep = 4, Over = 5 };

// Launch sets gm, and the other helpers read it, so it comes first in a test. The helpers that
// assert return void because a fatal assertion needs that. Such an assertion ends only the helper
// it stands in, not the test that called it.
struct TableMatch : ::testing::Test, Testing::RealTableMatch {
    // Source of the expected geometry. Balls is indexed by ball number, so Balls[1] is the ball at
    // the apex of the rack, and the spots used below are built from the length, width and ball
    // radius.
    TableLayout layout = TableLayouts::EightBall();
    V2MatchView* gm = nullptr;

    // The manager object can be found as soon as the launcher returns, but the table, the balls
    // and the start of the match come only as frames are stepped. Callers therefore wait for
    // IsStarted, a state or the ball count next.
    void Launch(MatchType type, std::uint64_t seed = 11) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = type;
        options.Seed = seed;
        LocalMatchLauncher::Launch(options);
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = go->GetComponent<V2MatchView>();
    }
    V2StateManager& States() { return *gm->States(); }
    // Holds only for an eight-ball match: with other rules the cast gives null and there is
    // nothing to refer to.
    V2EightBallRules& Rules() { return *dynamic_cast<V2EightBallRules*>(gm->Rules()); }
    V2EightballReposition& Rep() { return *gm->PoolReposition(); }
    bool Resting() { return gm->AreBallsResting(); }

    // A hot-seat match waiting for the breaker to place the cue ball.
    void StartAtBreakReposition() {
        Launch(MatchType::Hotseat);
        // Being in the state is not enough. A drop is refused while balls move, so the wait also
        // needs the ball-in-hand component active and the table at rest.
        ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == BreakRep && Rep().IsActive() && Resting(); }));
        Step(4);
    }
    // A match over the game server as the session starts it, this client breaking; the server's
    // approvals are given by the test.
    void StartServerMatchAtBreakReposition() {
        Launch(MatchType::Normal);
        // The session start below is called by hand, so the table has to have its 16 balls first.
        ASSERT_TRUE(StepUntil([&] { return gm->Balls().size() == 16u; }, 600));
        V2MatchRig::Setup(*gm).StartGame(QuendraNetwork::StartSettingsData(
            QuendraNetwork::ClientType::Player1, 0, GameType::EightBall, MatchType::Normal, "127.0.0.1", 1));
        ASSERT_TRUE(gm->IsStarted());
        ASSERT_TRUE(StepUntil([&] { return States().TurnSync.IsSnapshotSent(); })) << "the opening snapshot is sent";
        EXPECT_FALSE(gm->IsSyncApproved());
        // Ten idle frames show that the state holds by itself. Only the approval given next lets
        // the match go on to ball in hand.
        Step(10);
        EXPECT_EQ(States().CurrentState(), Start) << "waits for the server";
        gm->Turns().ApproveSync();
        ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == BreakRep && Rep().IsActive() && Resting(); }));
        Step(4);
    }
    // Searches by number, because the order of Balls() is not relied on. An unknown number gives
    // null, which BodyPosition does not check, so that helper is for balls known to exist.
    V2Ball* Ball(int id) {
        for (const auto& b : gm->Balls())
            if (V2Ball* ball = b->GetComponent<V2Ball>(); ball->ID == id) return ball;
        return nullptr;
    }
    Vector3 BodyPosition(int id) { return Ball(id)->GetComponent<Rigidbody>()->Position(); }
    // The cue ball in hand is dropped where the finger is lifted.
    void PlaceCueBall(Vector3 at) {
        ASSERT_TRUE(StepUntil([&] { return Rep().IsActive() && Resting(); }));
        Step(4); // the cue ball's trip to its parking place
        // The second argument says the finger is lifted, and the result is true only when the ball
        // was dropped. On a failure the message prints what can refuse a drop: the drop flag, a
        // blocked marker or the bounds.
        ASSERT_TRUE(Rep().TrackFinger(at, true))
            << "drop " << Rep().CanDrop << " blocked " << Rep().IsMarkerBlocked() << " bounds "
            << Rep().RepositionBounds.Min().x << ".." << Rep().RepositionBounds.Max().x;
        EXPECT_FALSE(Rep().IsActive());
        // Read after the drop, because the state machine moves on in a later frame. Waiting for
        // any other state lets the helper serve both the break and a foul.
        const int state = States().CurrentState();
        ASSERT_TRUE(StepUntil([&] { return States().CurrentState() != state; }));
    }
    void Shoot(Vector3 direction, float power) {
        ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay(); }));
        // The direction is normalized, so callers can pass the plain difference of two points and
        // the power alone sets the strength.
        gm->Commands().HitCueBall(QuendraNetwork::HitBallData(direction.Normalized(), {0, 0, 0}, power));
        // The table counts as moving from the moment of the hit, even at zero power. A later wait
        // for rest therefore cannot be met by the rest before the shot.
        EXPECT_FALSE(gm->AreBallsResting());
    }
    float MaxPower() { return gm->CueBall()->MaxPower(); }

    // Every ball still on the table goes to a parking grid at the foot end, except the target, which is
    // put before the side pocket at +z with the cue ball behind it.
    QuendraNetwork::SyncTurnData SurePot(int target) {
        // Distances are in ball radii. The cue ball stands 10r and the target 3r from the side at
        // +z, both at x = 0, so their centres are 7r apart and a shot straight along +z meets the
        // target full and sends it on to the pocket.
        const float r = layout.BallRadius;
        QuendraNetwork::SyncTurnData data;
        // Names the player already at the table, so the arranged position does not hand over the
        // turn.
        data.CurrentPlayerID = gm->Players()->CurrentPlayer()->PlayerId();
        int parked = 0;
        for (const auto& b : gm->Balls()) {
            V2Ball* ball = b->GetComponent<V2Ball>();
            Vector3 at;
            // Object balls already out of play keep their state and get a zero position as filler.
            // The cue ball is exempt: it is put back on the table even if it was potted or in
            // hand.
            if (ball->State() != BallState::OnTable && !ball->IsCueBall()) {
                // The table and the wire have separate BallState enums, and this cast relies on
                // their values being equal. The snapshot test compares them as integers for the
                // same reason.
                data.BallArray.emplace_back(ball->ID, static_cast<QuendraNetwork::BallState>(ball->State()), Vector3{},
                                            Quaternion::Identity());
                continue;
            }
            if (ball->IsCueBall()) at = {0, r, layout.Width / 2 - 10 * r};
            else if (ball->ID == target) at = {0, r, layout.Width / 2 - 3 * r};
            else {
                // Rows of four with centres 3r apart, which leaves a gap of one radius between
                // neighbours. The sixth parked ball (parked = 5) takes column 1, row 1: x =
                // Length/2 - 5r, z = -Width/2 + 5r. At most 14 balls are parked, so four rows are
                // enough.
                at = {layout.Length / 2 - 2 * r - 3 * r * (parked % 4), r,
                      -layout.Width / 2 + 2 * r + 3 * r * (parked / 4)};
                ++parked;
            }
            data.BallArray.emplace_back(ball->ID, QuendraNetwork::BallState::OnTable, at, Quaternion::Identity());
        }
        return data;
    }
    // A ball the current player may aim at: the own group first, the 8 when it is the last.
    int NextTarget() {
        // With the 3 and the 8 both legal this gives 3, since the 8 is passed over here and
        // considered only after the loop. When nothing may be hit the result is -1, which the
        // caller's check for a positive number catches.
        for (int n : Rules().BallsOnTable())
            if (n != 8 && Rules().CanHitBallNumber(n)) return n;
        return Rules().CanHitBallNumber(8) ? 8 : -1;
    }
};

// After the first break the turns are driven by whatever state the match is in, not by a fixed
// script, because the physics decides whether the break is repeated, ends in a foul or leaves an
// open table.
TEST_F(TableMatch, HotseatEightBallFromBreakToGameOverOnTheRealTable) {
    Launch(MatchType::Hotseat);
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600)) << "room load, table build and start";
    EXPECT_NE(SceneManager::GetSceneByName("NewMansionDroid").Name(), "") << "the room is loaded additively";
    ASSERT_NE(gm->TableBuilder()->SelectedTable(), nullptr);
    EXPECT_EQ(gm->Balls().size(), 16u);
    ASSERT_TRUE(gm->CueBall());
    ASSERT_TRUE(gm->PoolReposition());
    // Both seats share one player id in a hot-seat match. That is why the checks further down tell
    // the players apart by pointer or by PlayerType.
    EXPECT_EQ(gm->Players()->ThisPlayer()->PlayerId(), gm->Players()->OtherPlayer()->PlayerId());

    // The opening snapshot waits for the rack to settle, then ball in hand behind the head string.
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == BreakRep; }));
    EXPECT_EQ(gm->CueBall()->GetBallState(), BallState::Out) << "out of play while in hand";
    EXPECT_TRUE(gm->IsPoolRepositionActive());
    EXPECT_FALSE(gm->IsAvailableToPlay());
    // Two radii behind the head string at -Length/4, so the whole ball lies behind it with a
    // radius to spare. A height of one radius puts the ball on the cloth at y = 0.
    const Vector3 headSpot{-layout.Length / 4 - 2 * layout.BallRadius, layout.BallRadius, 0};
    PlaceCueBall(headSpot);
    EXPECT_EQ(States().CurrentState(), Break);
    EXPECT_EQ(gm->CueBall()->GetBallState(), BallState::OnTable);
    // The dropped ball settles through the physics, so its place is checked with a tolerance and
    // not for equality.
    EXPECT_LT(Vector3::Distance(gm->CueBall()->rigidbody()->Position(), headSpot), 0.05f);

    // A full break into the rack, played out by the physics.
    const Vector3 apex = layout.Balls[1].Position;
    Shoot(apex - headSpot, MaxPower() * 0.9f);
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() != Break; }, 12000)) << "the balls come to rest";
    // Each comparison adds 0 or 1, so this counts the object balls more than one unit from their
    // rack position. The check asks for at least 9 of the 15.
    int moved = 0;
    for (const auto& b : gm->Balls())
        if (const V2Ball* ball = b->GetComponent<V2Ball>(); !ball->IsCueBall())
            moved +=
                Vector3::Distance(b->GetComponent<Rigidbody>()->Position(), layout.Balls[ball->ID].Position) > 1.0f;
    EXPECT_GT(moved, 8) << "the break spread the rack";
    std::shared_ptr<V2KorvelPlayer> lastShooter;
    int guard = 0;
    // The guard caps the loop at 39 passes, and a ball-in-hand pass after a foul uses one as well.
    // If it runs out, the check for Over after the loop fails instead of the test hanging.
    while (States().CurrentState() != Over && ++guard < 40) {
        // Kept from before the shot, both to notice that the match has moved on and to know
        // afterwards what kind of turn was played.
        const int state = States().CurrentState();
        if (state == BreakRep) {
            PlaceCueBall(headSpot);
            Shoot(apex - headSpot, MaxPower() * 0.9f);
        } else if (state == FoulRep) {
            // Only places the cue ball. The next pass finds the match in play and arranges the
            // pot.
            PlaceCueBall({0, layout.BallRadius, 0});
            continue;
        } else {
            ASSERT_EQ(state, Play);
            const int target = NextTarget();
            ASSERT_GT(target, 0);
            // The table is at rest here, so the snapshot is applied at once. It also marks the
            // balls as moving, so the shot has to wait until they have settled in their new
            // places.
            V2MatchRig::Shots(*gm).ApplySyncTurn(SurePot(target), false);
            ASSERT_TRUE(StepUntil([&] { return Resting() && gm->IsAvailableToPlay(); }));
            Shoot({0, 0, 1}, MaxPower() * 0.25f);
        }
        // Read while the shot is still running, before the rules can pass the turn. The last value
        // kept is the player whose shot ended the match.
        const auto shooter = gm->Players()->CurrentPlayer();
        lastShooter = shooter;
        // Makes sure the shot has taken effect. Without it the next wait could be met by the quiet
        // table before the shot.
        ASSERT_TRUE(StepUntil([&] { return States().CurrentState() != state || !gm->AreBallsResting(); }, 200));
        // Rest alone does not end a turn. The turn's snapshot must be neither requested nor still
        // outstanding, or the next pass would read a state about to change.
        ASSERT_TRUE(StepUntil(
            [&] {
                return gm->AreBallsResting() && !States().TurnSync.IsRequested() && !States().TurnSync.IsSnapshotSent();
            },
            12000));
        Step(3);
        // Only arranged pots promise another turn at the table; a break may rightly pass it on.
        if (state == Play) {
            EXPECT_EQ(gm->Players()->CurrentPlayer(), shooter) << "a sure pot keeps the table";
        }
    }
    ASSERT_EQ(States().CurrentState(), Over);
    EXPECT_TRUE(gm->IsOver());
    ASSERT_TRUE(lastShooter);
    EXPECT_EQ(lastShooter->PlayerGameResult, PGR::Win) << "the player who cleared the group and potted the 8";
    // Winning on the 8 means a group was assigned earlier, so the type cannot still be None.
    EXPECT_NE(lastShooter->PocketedBallType, QuendraNetwork::EightBallType::None);
    const auto loser = gm->Players()->GetPlayerWithType(lastShooter->PlayerType == QuendraNetwork::ClientType::Player1
                                                            ? QuendraNetwork::ClientType::Player2
                                                            : QuendraNetwork::ClientType::Player1);
    EXPECT_EQ(loser->PlayerGameResult, PGR::Lost);
    EXPECT_EQ(gm->PoolReposition()->IsActive(), false);
    ASSERT_TRUE(gm->Interface()->MatchEnd.GameOverWindow().has_value());
    EXPECT_EQ(gm->Interface()->MatchEnd.GameOverWindow()->Result, gm->Players()->GameResult());
}

TEST_F(TableMatch, BallInHandKeepsTheMarkerInItsAreaAndDropsOnlyOnAFreeSpot) {
    StartAtBreakReposition();
    const float r = layout.BallRadius;
    const Bounds area = Rep().RepositionBounds;
    const float edge = area.Max().x;
    // Allows the edge to lie on the head string or up to a radius past it.
    EXPECT_LT(edge, -layout.Length / 4 + r) << "behind the head string";
    Transform* marker = Rep().SimulatedRepositionMarker.Get();
    // One row is one finger event: drops is the expected result of TrackFinger, and markerX is
    // where the marker must stand afterwards, whether or not the ball was dropped.
    struct Case {
        const char* what;
        Vector3 finger;
        bool lifted;
        bool drops;
        float markerX;
    };
    // The marker's renderer reaches a radius beyond its centre, so a finger less than a radius past the
    // edge still overlaps the area.
    const Case cases[] = {
        {"far past the head string: clamped, no drop", {edge + 3.0f, r, 0}, true, false, edge},
        {"held, not lifted", {edge - 1.0f, r, 1.0f}, false, false, edge - 1.0f},
        {"just past the edge: dropped on the edge", {edge + 0.5f * r, r, 0.5f}, true, true, edge},
    };
    // The rows share one ball in hand, so their order matters: the first two must leave it active
    // for the next, and the last one drops the ball and ends it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Rep().IsActive());
        EXPECT_EQ(Rep().TrackFinger(c.finger, c.lifted), c.drops);
        EXPECT_NEAR(marker->Position().x, c.markerX, 1e-4f);
        // A finger outside the area is refused without the marker counting as blocked; that flag
        // is for balls in the way or still moving.
        EXPECT_FALSE(Rep().IsMarkerBlocked());
    }
    EXPECT_FALSE(Rep().IsActive());
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == Break; }));
    // Only x was pulled back to the edge. The finger's z of 0.5 is kept.
    EXPECT_LT(Vector3::Distance(gm->CueBall()->rigidbody()->Position(), {edge, r, 0.5f}), 0.05f);
}

TEST_F(TableMatch, BallInHandIsRefusedOverABallAndWhileBallsRoll) {
    StartAtBreakReposition();
    const float r = layout.BallRadius;
    const Vector3 spot{-layout.Length / 2 + 4 * r, r, 0};
    // Ball 5 is moved into the head area by snapshot.
    QuendraNetwork::SyncTurnData data;
    // A snapshot may list just the balls it moves; this one has a single entry.
    data.BallArray.emplace_back(5, QuendraNetwork::BallState::OnTable, spot, Quaternion::Identity());
    V2MatchRig::Shots(*gm).ApplySyncTurn(data, false);
    EXPECT_FALSE(Resting()) << "applied at once while the balls rest";
    EXPECT_FALSE(Rep().TrackFinger(spot, true));
    EXPECT_TRUE(Rep().IsMarkerBlocked()) << "balls still moving";
    ASSERT_TRUE(StepUntil([&] { return Resting(); }));
    EXPECT_LT(Vector3::Distance(BodyPosition(5), spot), 0.05f);
    // The marker is one radius from ball 5, while two balls need 2r between centres, so they would
    // overlap. The try at 3r below leaves a gap of one radius and succeeds. The refusals in
    // between must keep the ball in hand active, or that try would have nothing to drop.
    EXPECT_FALSE(Rep().TrackFinger(spot + Vector3{0, 0, r}, true));
    EXPECT_TRUE(Rep().IsMarkerBlocked()) << "a ball under the marker";
    EXPECT_TRUE(Rep().IsActive());
    EXPECT_TRUE(Rep().TrackFinger(spot + Vector3{0, 0, 3 * r}, true));
    EXPECT_FALSE(Rep().IsMarkerBlocked());
}

TEST_F(TableMatch, SnapshotsCarryEveryBallAndApplyOnceTheTableRests) {
    StartServerMatchAtBreakReposition();
    const QuendraNetwork::SyncTurnData snapshot = gm->GetSyncTurnData();
    ASSERT_EQ(snapshot.BallArray.size(), 16u);
    EXPECT_EQ(snapshot.CurrentPlayerID, gm->Players()->CurrentPlayer()->PlayerId());
    for (const auto& entry : snapshot.BallArray) {
        const V2Ball* ball = Ball(entry.ID);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(static_cast<int>(entry.State), static_cast<int>(ball->State()));
        // Exact equality holds because no frame is stepped between taking the snapshot and reading
        // the bodies.
        EXPECT_EQ(entry.Position, BodyPosition(entry.ID));
    }
    ASSERT_TRUE(Rep().TrackFinger({-layout.Length / 4 - 1.0f, layout.BallRadius, 0}, true));
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == Break && Resting(); }));

    // The opponent's snapshot arrives while the local balls roll and waits for them: a zero-power shot
    // leaves the balls asleep, so rest is declared one physics step later. The state then waits for
    // the server, which answers with its snapshot.
    Shoot({1, 0, 0}, 0.0f);
    // One snapshot mixes good and bad entries to show that they are judged one by one: ball 99,
    // the repeat of ball 3 and the bad state of ball 4 are passed over, while ball 3 is pocketed
    // and ball 6 is moved.
    QuendraNetwork::SyncTurnData data;
    data.CurrentPlayerID = snapshot.CurrentPlayerID;
    const Vector3 moved{3.0f, layout.BallRadius, 4.0f};
    data.BallArray.emplace_back(99, QuendraNetwork::BallState::OnTable, Vector3{},
                                Quaternion::Identity()); // no such ball
    data.BallArray.emplace_back(3, QuendraNetwork::BallState::Pocketed, Vector3{}, Quaternion::Identity());
    data.BallArray.emplace_back(3, QuendraNetwork::BallState::Pocketed, Vector3{},
                                Quaternion::Identity()); // already pocketed
    data.BallArray.emplace_back(4, static_cast<QuendraNetwork::BallState>(7), moved,
                                Quaternion::Identity()); // bad state
    data.BallArray.emplace_back(6, QuendraNetwork::BallState::OnTable, moved, Quaternion::Identity());
    // Ball 3 is listed twice as pocketed, so a count of 1 shows that the repeat raises no second
    // event.
    int pocketReports = 0;
    const EventConnection ballPocketedListener = gm->BallPocketed.Add([&](GameObject*) { ++pocketReports; });
    V2MatchRig::Shots(*gm).ApplySyncTurn(data, true);
    EXPECT_EQ(Ball(3)->State(), BallState::OnTable) << "not before the table rests";
    // One step is enough for the zero-power shot to be declared at rest. The steps after it give
    // the waiting snapshot time to be applied.
    Step();
    EXPECT_TRUE(Resting());
    Step(8);
    EXPECT_EQ(Ball(3)->State(), BallState::Pocketed);
    EXPECT_EQ(pocketReports, 1);
    // ApproveSync is not called for this turn, so leaving Break shows that the snapshot itself
    // gave the approval.
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() != Break; }, 60))
        << "the applied snapshot counts as approved";
    EXPECT_EQ(std::count(Rules().BallsOnTable().begin(), Rules().BallsOnTable().end(), 3), 0)
        << "the rules saw the pocket";
    EXPECT_EQ(Ball(4)->State(), BallState::OnTable);
    // Ball 4 was sent to the same spot as ball 6, so its distance from there shows that a bad
    // state also discards the position.
    EXPECT_GT(Vector3::Distance(BodyPosition(4), moved), 1.0f);
    EXPECT_LT(Vector3::Distance(BodyPosition(6), moved), 0.05f);
    EXPECT_TRUE(gm->IsSyncApproved());
    // A snapshot longer than the table is refused whole.
    QuendraNetwork::SyncTurnData tooLong;
    // Each entry would be valid alone, and applying even one would pull ball 6 to the origin. Only
    // the count is wrong: 17 entries for 16 balls.
    for (int i = 0; i < 17; ++i)
        tooLong.BallArray.emplace_back(6, QuendraNetwork::BallState::OnTable, Vector3{}, Quaternion::Identity());
    V2MatchRig::Shots(*gm).ApplySyncTurn(tooLong, false);
    Step(30);
    EXPECT_LT(Vector3::Distance(BodyPosition(6), moved), 0.05f);
}

// The server's reset from the other side's turn: a record out of range moves no ball and approves
// nothing; a good one puts the balls where that side has them, and its rules' state of the turn decides
// the turn, not what this side's own simulation saw.
TEST_F(TableMatch, AResetFromTheShootersTurnDecidesTheTurnAndABadOneChangesNothing) {
    StartServerMatchAtBreakReposition();
    ASSERT_TRUE(Rep().TrackFinger({-layout.Length / 4 - 1.0f, layout.BallRadius, 0}, true));
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == Break && gm->IsAvailableToPlay(); }));
    const auto breaker = gm->Players()->CurrentPlayer();
    // Aims from where the cue ball has come to rest, not from the spot where it was dropped.
    Shoot(layout.Balls[1].Position - gm->CueBall()->rigidbody()->Position(), MaxPower() * 0.9f);
    // From here the match waits in Break for the server. No approval is given, so the reset alone
    // can end the turn.
    ASSERT_TRUE(StepUntil([&] { return States().TurnSync.IsSnapshotSent(); }, 12000));

    // The other side's record starts from this side's own valid one, so the fields changed below
    // are the only differences.
    QuendraNetwork::EightBallRuleData theirs = Rules().GetEightBallRuleData();
    QuendraNetwork::SyncTurnData balls = gm->GetSyncTurnData();
    const Vector3 elsewhere{layout.Length / 4, layout.BallRadius, layout.Width / 4};
    // Ball 6 alone is moved, which makes it the sign of whether a reset was applied.
    for (auto& entry : balls.BallArray)
        if (entry.ID == 6) entry = {6, QuendraNetwork::BallState::OnTable, elsewhere, Quaternion::Identity()};
    // On the other side the break touched nothing and potted nothing.
    theirs.FirstBallHitType = QuendraNetwork::EightBallType::None;
    theirs.PocketedBalls.clear();
    theirs.RailedBalls.clear();
    QuendraNetwork::EightBallSyncData reset;
    reset.ResetSyncData =
        QuendraNetwork::ResetSyncData(balls.CurrentPlayerID, balls.BallArray, 0, 0, States().TurnNumber, 0, 0, false);

    // The positions in this copy are good and only the rule data is malformed. Ball 6 staying
    // where it is therefore shows that the record is checked as a whole before anything is moved.
    QuendraNetwork::EightBallSyncData bad = reset;
    bad.EightBallRuleData = theirs;
    bad.EightBallRuleData->LeftPlayerBalls.resize(3);
    V2MatchRig::Network(*gm).ResetEightBallSyncData(bad, false);
    Step(10);
    EXPECT_FALSE(gm->IsSyncApproved());
    EXPECT_GT(Vector3::Distance(BodyPosition(6), elsewhere), 0.5f);

    // The same reset with sound rule data is sent for the same turn, so the refused one must not
    // have used the turn up.
    reset.EightBallRuleData = theirs;
    V2MatchRig::Network(*gm).ResetEightBallSyncData(reset, false);
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() != Break; }));
    // Both placing for a new break and placing after a foul are accepted here; what matters is
    // that play does not simply go on.
    EXPECT_NE(States().CurrentState(), Play) << "a break that hit nothing is a foul";
    EXPECT_NE(gm->Players()->CurrentPlayer(), breaker) << "and the turn passes";
    EXPECT_LT(Vector3::Distance(BodyPosition(6), elsewhere), 1e-4f);
}

TEST_F(TableMatch, OwnRunOutDuringBallInHandEndsItAndWaitsForTheServer) {
    StartServerMatchAtBreakReposition();
    ASSERT_TRUE(gm->Players()->IsItMyTurn());
    ASSERT_TRUE(Rep().IsActive());
    // Read before the clock runs out, because the server's run-out names the turn it ends.
    const int turn = States().TurnNumber;
    // Raises the expiry directly on the player's panel, so the test need not wait for the clock.
    gm->Interface()->LeftPlayerInfo->TimerExpired();
    EXPECT_FALSE(Rep().IsActive());
    EXPECT_TRUE(gm->IsTurnTimerExpired());
    Step(10);
    EXPECT_EQ(States().CurrentState(), BreakRep) << "the server's run-out is awaited";
    EXPECT_EQ(gm->Players()->CurrentPlayer(), gm->Players()->ThisPlayer());
    // The local expiry ended only the ball in hand. The turn changes hands with this message, at
    // once and without a further frame.
    V2MatchRig::Network(*gm).TurnTimerRunout(turn);
    EXPECT_EQ(gm->Players()->CurrentPlayer(), gm->Players()->OtherPlayer());
    EXPECT_FALSE(Rep().IsActive()) << "the opponent places the cue ball on the other device";
    // The opponent's placement comes in three stages: the start puts the component into syncing,
    // the relayed positions move the marker, and the end places the cue ball and stops the
    // syncing.
    V2MatchRig::Shots(*gm).ApplyStartReposition();
    EXPECT_TRUE(Rep().IsSyncing());
    const Vector3 relayed{-9.0f, layout.BallRadius, 1.0f};
    V2MatchRig::Shots(*gm).ApplyRepositionSync(relayed);
    // The marker is given time to travel to the relayed position, so it is checked for nearness
    // after the steps and not straight after the call.
    Step(120);
    EXPECT_LT(Vector3::Distance(Rep().SimulatedRepositionMarker->Position(), relayed), 0.05f)
        << "the marker follows the relay";
    gm->Commands().ApplyEndReposition(relayed);
    EXPECT_FALSE(Rep().IsSyncing());
    ASSERT_TRUE(StepUntil([&] { return Resting(); }));
    EXPECT_LT(Vector3::Distance(gm->CueBall()->rigidbody()->Position(), relayed), 0.05f);
    // The table rests once the placed ball has landed and sleeps, not while it is still carried there: a
    // shot struck at a still-settling ball would meet it at whatever step each side strikes.
    EXPECT_TRUE(gm->CueBall()->rigidbody()->IsSleeping());
}

TEST_F(TableMatch, GameOverSwitchesBallInHandOff) {
    StartAtBreakReposition();
    ASSERT_TRUE(Rep().IsActive());
    // Both results are set before the report, so the match ends with a winner and a loser already
    // decided.
    gm->Players()->CurrentPlayer()->PlayerGameResult = PGR::Win;
    gm->Players()->OpponentPlayer()->PlayerGameResult = PGR::Lost;
    gm->Commands().ReportGameResult();
    EXPECT_TRUE(gm->IsOver());
    EXPECT_FALSE(Rep().IsActive());
    // The component is switched off as well as inactive.
    EXPECT_FALSE(Rep().Enabled());
    EXPECT_FALSE(gm->IsPoolRepositionActive());
}

TEST_F(TableMatch, HotseatRematchReloadsTheSceneWithAFreshMatch) {
    Launch(MatchType::Hotseat);
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    // The restart destroys the old scene, which leaves the raw gm pointing at nothing usable. A
    // Ref turns false when its object is gone, so it can still be tested; gm is looked up again
    // below.
    const Ref<V2MatchView> first(gm);
    gm->Commands().RestartGameAsHotseat();
    Step(2);
    EXPECT_FALSE(first) << "the old scene is gone";
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    ASSERT_NE(go, nullptr);
    gm = go->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    EXPECT_TRUE(gm->Is(V2MatchKind::Hotseat));
    EXPECT_EQ(gm->Balls().size(), 16u);
    EXPECT_EQ(gm->CurrentMatchData()->MatchType, MatchType::Hotseat);
    EXPECT_TRUE(gm->CurrentMatchData()->MatchId.IsEmpty());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The headless hot-seat match plays both seats from the break to game over, whatever the seed.
TEST(HeadlessHotseat, PlaysFromTheBreakToGameOver) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::Hotseat;
        options.Seed = seed;
        EXPECT_EQ(LocalMatchLauncher::RunHeadless(options, 0), 0) << "seed " << seed;
        // The flag is static and would outlast the run, so it is cleared after each seed to keep
        // later tests from starting in offline mode.
        WebApiConnection::IsOfflineModeEnabled = false;
    }
}

// The centre messages a hot-seat pair reads on the real table of each pocket game: the seat that places
// the cue ball is named, and a foul's reason stays readable before the next seat's turn is announced.
struct HotseatMessages : ::testing::TestWithParam<GameType>, Testing::RealTableMatch {
    V2MatchView* gm = nullptr;
    // Each header shown, with the frames it stayed on screen.
    std::vector<std::pair<std::string, int>> shown;

    // Records runs of equal headers, one count per call. A silent frame counts as an empty header,
    // so A, A, nothing, A becomes A 2, empty 1, A 1, and a message shown again later gets an entry
    // of its own.
    void Watch() {
        const V2CenterMessage& centre = *gm->Interface()->CenterMessage;
        // The current message is read only while one is showing.
        const std::string header = centre.IsShowing() ? centre.Current().Header : std::string();
        if (shown.empty() || shown.back().first != header) shown.emplace_back(header, 0);
        ++shown.back().second;
    }
    // The recording happens inside the condition, so the frames are counted by how often StepUntil
    // evaluates it. Frames passed with plain Step are not recorded.
    bool WatchUntil(const std::function<bool()>& done, int limit) {
        return StepUntil(
            [&] {
                Watch();
                return done();
            },
            limit);
    }
    // Matches the start of a header and gives the length of the first run found, so later repeats
    // are not added. Zero means no match, which is why a result above zero serves as the test for
    // having been seen.
    int FramesShown(const std::string& prefix) const {
        for (const auto& [header, frames] : shown)
            if (header.rfind(prefix, 0) == 0) return frames;
        return 0;
    }
    std::string Seen() const {
        std::string all;
        for (const auto& [header, frames] : shown) all += "[" + header + " " + std::to_string(frames) + "] ";
        return all;
    }
    V2SnookerReposition* InD() const { return V2SnookerReposition::Of(*gm); }
    // A match places its cue ball through one component or the other, and either may be null, so
    // each is checked before use.
    bool InHand() const {
        return (gm->PoolReposition() && gm->PoolReposition()->IsActive()) || (InD() && InD()->IsActive());
    }
};

TEST_P(HotseatMessages, TheBreakerIsNamedAndAFoulsReasonStaysBeforeTheNextTurn) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::Hotseat;
    options.TheGameType = GetParam();
    LocalMatchLauncher::Launch(options);
    gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(WatchUntil([&] { return InHand() && gm->AreBallsResting(); }, 3000));
    // The opening messages (the break message, then who places the cue ball) run their course.
    ASSERT_TRUE(WatchUntil([&] { return FramesShown("Player 1 has the ball in hand") > 0; }, 1200)) << Seen();
    Step(4);
    if (V2SnookerReposition* d = InD()) {
        const Vector3 pivot = d->StartPivotPos();
        // Half a radius behind the pivot and on its centre line, which is well inside the D.
        ASSERT_TRUE(d->TrackPointer({pivot.x - d->PivotRadius * 0.5f, pivot.y, pivot.z}, true));
    } else {
        ASSERT_TRUE(
            gm->PoolReposition()->TrackFinger(gm->PoolReposition()->SimulatedRepositionMarker->Position(), true));
    }
    ASSERT_TRUE(WatchUntil([&] { return gm->IsAvailableToPlay(); }, 600));
    // A soft shot back to the baulk cushion touches no ball: a foul.
    shown.clear();
    // The record was emptied just before, so the opening messages cannot satisfy the waits below.
    gm->Commands().HitCueBall(QuendraNetwork::HitBallData({-1, 0, 0}, {}, gm->CueBall()->MaxPower() * 0.15f));
    ASSERT_TRUE(WatchUntil([&] { return FramesShown("Foul") > 0; }, 3000)) << Seen();
    ASSERT_TRUE(WatchUntil([&] { return FramesShown("Player 2") > 0; }, 600)) << Seen();
    // Checked only after the next seat's message has appeared. Right after the first wait the
    // foul's run would still be growing and its count would say nothing.
    EXPECT_GE(FramesShown("Foul"), 30) << "the reason is read before the next seat's turn: " << Seen();
}

// Runs the test once for each game. The enum's name becomes part of the test name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, HotseatMessages,
                         ::testing::Values(GameType::EightBall, GameType::NineBall, GameType::Snooker),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace Quendra
