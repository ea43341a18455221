// Free practice on the real eight-ball table: the shot loop of the practice states, replay and reset,
// the cleared-table hint and ball dragging through the top camera with a scripted finger.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include <algorithm>
#include <functional>
#include "content/match/local_match_launcher.h"
#include "content/tables/table_layouts.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_practice_controller.h"
#include "modes/v2_practice_mode.h"
#include "modes/v2_practice_reposition.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/sync_turn_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;
// The ids that CurrentState() is compared with. Start lasts until the table rests, Play is the
// state in which the cue is handed out. The enum is unscoped so that its values compare directly
// with the state id.
enum StateId { Start = 0, Play = 1 };

// Runs a real practice match on the engine of the base class. The tests change the match through
// shots, strip buttons, scripted touches and table snapshots, step the engine until it reacts,
// then read the match back. Apart from the layout, the accessors go through gm, so a test must
// launch a match before using them.
struct PracticeMatch : ::testing::Test, Testing::RealTableMatch {
    TableLayout layout = TableLayouts::EightBall();
    // Null until a launch has found the match object. The match is owned by the engine's scene,
    // not by the fixture.
    V2MatchView* gm = nullptr;

    // Connects the scripted touches to the engine, which exists by now because the base class is
    // constructed first.
    Testing::AttachedInput input{engine};
    // A practice match started and waiting for the first shot.
    void LaunchToPlay() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::Practice;
        LocalMatchLauncher::Launch(options);
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = go->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        // Checked here because Mode() dereferences the same cast without a test of its own.
        ASSERT_NE(dynamic_cast<V2PracticeMode*>(gm->MatchMode()), nullptr);
        ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == Play; }));
        // Each ball's move to its landing pose at the first rest takes a few steps.
        Step(10);
    }
    V2StateManager& States() { return *gm->States(); }
    V2PracticeMode& Mode() { return *dynamic_cast<V2PracticeMode*>(gm->MatchMode()); }
    V2PracticeController& Strip() { return *gm->Interface()->PracticeController; }
    // The drag component sits below the table that was selected for the match, so it can be found
    // only after the table is built.
    V2PracticeReposition& Drag() {
        return *gm->TableBuilder()->SelectedTable()->GetComponentInChildren<V2PracticeReposition>();
    }
    // Searches by ID, not by place in the list. An unknown id gives null, which At() and most
    // callers dereference at once, so ask only for balls of the layout.
    V2Ball* Ball(int id) {
        for (const auto& b : gm->Balls())
            if (V2Ball* ball = b->GetComponent<V2Ball>(); ball->ID == id) return ball;
        return nullptr;
    }
    Vector3 At(int id) { return Ball(id)->GetComponent<Rigidbody>()->Position(); }
    // Moves balls through the match's own snapshot path and waits until the table rests again. Every
    // ball on the table not named is moved to where it is, so the whole table wakes and settles together.
    void Place(const std::vector<QuendraNetwork::TransformData>& entries) {
        QuendraNetwork::SyncTurnData data;
        data.BallArray = entries;
        for (const auto& b : gm->Balls()) {
            const V2Ball* ball = b->GetComponent<V2Ball>();
            // A ball the caller has already placed must not get a second entry with its old
            // position.
            const bool named =
                std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.ID == ball->ID; });
            // Balls off the table are left out, since an entry from OnTable() would bring them
            // back into play.
            if (!named && ball->State() == BallState::OnTable)
                data.BallArray.push_back(OnTable(ball->ID, At(ball->ID)));
        }
        V2MatchRig::Shots(*gm).ApplySyncTurn(data, false);
        // Waits for the table to wake first. Without this the next wait could pass at once on the
        // rest from before the move, with the balls not yet settled.
        ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 60));
        ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay(); }));
    }
    static QuendraNetwork::TransformData OnTable(int id, Vector3 at) {
        return {id, QuendraNetwork::BallState::OnTable, at, Quaternion::Identity()};
    }
    static QuendraNetwork::TransformData Pocketed(int id) {
        return {id, QuendraNetwork::BallState::Pocketed, {}, Quaternion::Identity()};
    }
    // The direction is normalised, so its length has no effect and powerScale alone sets the
    // strength as a share of the cue ball's greatest power. Callers can pass the plain difference
    // of two positions.
    void Shoot(Vector3 direction, float powerScale, Vector3 spin = {}) {
        // A shot is sent only when the match accepts one, so that it is not issued into a table
        // still moving.
        ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay(); }));
        gm->Commands().HitCueBall(
            QuendraNetwork::HitBallData(direction.Normalized(), spin, gm->CueBall()->MaxPower() * powerScale));
    }
    // Waits for the shot to come to rest and the next practice turn to hand the cue back.
    void AwaitNextTurn() {
        // Cannot pass on the state before the shot, because the hit takes the cue away at once.
        // The high step limit leaves room for a hard shot to roll out.
        ASSERT_TRUE(StepUntil([&] { return gm->IsCueEnabled() && gm->AreBallsResting(); }, 12000));
    }
    Vector2 Screen(Vector3 world) {
        // Physics positions are multiplied by the render scale before projection, because the
        // camera looks at the scaled scene. Without it the finger would miss the ball.
        const Vector3 s = Drag().TopCamera()->WorldToScreenPoint(world * gm->RenderScaleMultiplier());
        return {s.x, s.y};
    }
    float R() const { return layout.BallRadius; }
};

// Launches by hand, since LaunchToPlay steps past the Start state whose missing cue is checked
// here.
TEST_F(PracticeMatch, StartWaitsForRestThenEveryShotHandsTheCueBackAfterRest) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::Practice;
    LocalMatchLauncher::Launch(options);
    gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    EXPECT_TRUE(gm->Is(V2MatchKind::Practice));
    EXPECT_EQ(gm->Rules(), nullptr) << "practice has no rules";
    EXPECT_TRUE(gm->IsSyncApproved());
    EXPECT_FALSE(gm->PoolReposition()->Enabled()) << "pool ball in hand is off in practice";
    EXPECT_TRUE(Strip().GetGameObject()->ActiveSelf()) << "the practice strip shows";
    EXPECT_EQ(States().CurrentState(), Start);
    EXPECT_FALSE(gm->IsCueEnabled()) << "no cue before the table rests";
    // The cue, the reposition button and mouse aiming are checked only after this change of state,
    // which comes with the table at rest.
    ASSERT_TRUE(StepUntil([&] { return States().CurrentState() == Play; }));
    EXPECT_TRUE(gm->AreBallsResting());
    EXPECT_TRUE(gm->IsCueEnabled());
    EXPECT_TRUE(Strip().RepositionButton->Interactable());
    EXPECT_TRUE(gm->Interface()->HitPanel.MouseAimEnabled());

    const Vector3 start = At(0);
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        // Read again for each shot, because the second one starts wherever the cue ball stopped
        // after the first.
        const Vector3 from = At(0);
        Shoot(layout.Balls[1].Position - from, 0.8f);
        EXPECT_FALSE(gm->IsCueEnabled()) << "the shot takes the cue away";
        EXPECT_FALSE(Strip().RepositionButton->Interactable());
        // One entry for each ball of the set, the cue ball and fifteen others.
        ASSERT_EQ(Mode().BallSyncData().size(), 16u);
        // Exact equality is meant: the snapshot copies the position before the hit moves anything.
        // The cue ball is the first entry.
        EXPECT_EQ(Mode().BallSyncData()[0].Position, from) << "snapshot taken before the shot";
        AwaitNextTurn();
        EXPECT_EQ(States().CurrentState(), Play);
        EXPECT_TRUE(Strip().RepositionButton->Interactable());
        EXPECT_FALSE(gm->IsOver()) << "practice never ends by itself";
    }
    EXPECT_GT(Vector3::Distance(At(0), start), 1.0f);
}

// Losing the cue ball makes practice put the table back to the snapshot of the shot. Balls potted
// by that shot return, while a ball that was already off in the snapshot stays off.
TEST_F(PracticeMatch, PocketedCueBallReplaysTheShotAndBallsAlreadyOffStayParked) {
    LaunchToPlay();
    const float r = R();
    // Ball 3 is off before the shot; ball 5 hangs before the side pocket with the cue ball far behind it.
    const Vector3 target{0, r, layout.Width / 2 - 3 * r}, cueSpot{0, r, layout.Width / 2 - 30 * r};
    // Both balls lie on x = 0, the 5 at 3 radii and the cue ball at 30 radii from half the width.
    // They are 27 radii apart on one line, so a shot straight along z drives the 5 into the
    // pocket.
    Place({Pocketed(3), OnTable(5, target), OnTable(0, cueSpot)});
    ASSERT_EQ(Ball(3)->State(), BallState::Pocketed);
    ASSERT_FALSE(Strip().TooltipEnabled());
    std::vector<Vector3> before;
    // Stored in list order, so the loop after the replay must compare by index and not by ball ID.
    for (const auto& b : gm->Balls()) before.push_back(b->GetComponent<Rigidbody>()->Position());

    int cueLost = 0, pocketed = 0;
    const EventConnection cueBallPocketedListener = gm->CueBallPocketed.Add([&] { ++cueLost; });
    const EventConnection ballPocketedListener = gm->BallPocketed.Add([&](GameObject*) { ++pocketed; });
    // Top spin makes the cue ball follow the 5 into the pocket.
    Shoot({0, 0, 1}, 0.5f, {0, 0.9f, 0});
    ASSERT_TRUE(StepUntil([&] { return cueLost > 0; }, 3000)) << "the cue ball followed into the pocket";
    // Also shows that the cue ball is reported through CueBallPocketed alone. If BallPocketed
    // fired for it too, the count would be 2.
    EXPECT_EQ(pocketed, 1) << "the 5 went first";
    EXPECT_FALSE(Strip().TooltipEnabled()) << "object balls remain on the table";
    AwaitNextTurn();
    for (size_t i = 0; i < gm->Balls().size(); ++i) {
        const V2Ball* ball = gm->Balls()[i]->GetComponent<V2Ball>();
        SCOPED_TRACE(ball->ID);
        // Ball 3 was taken off before the snapshot, so it is left out of the comparison with the
        // table positions and checked against its parking place.
        if (ball->ID == 3) {
            EXPECT_EQ(ball->State(), BallState::Pocketed);
            EXPECT_LT(Vector3::Distance(At(3), Ball(3)->ParkingPlace()), 0.05f) << "stays parked";
            continue;
        }
        // Holds for the 5 and the cue ball as well, though both were in the pocket a moment ago.
        EXPECT_EQ(ball->State(), BallState::OnTable);
        // The tolerance allows for the small shift while the replaced balls settle.
        EXPECT_LT(Vector3::Distance(gm->Balls()[i]->GetComponent<Rigidbody>()->Position(), before[i]), 0.05f);
    }
    EXPECT_FALSE(gm->Interface()->Practice.ReplayPressed()) << "the turn start forgets the replay";
}

TEST_F(PracticeMatch, ResetPutsEveryBallHomeAndReplayBeforeAnyShotDoesNothing) {
    LaunchToPlay();
    std::vector<Vector3> home;
    // The landing positions are the homes a reset must return to. They are kept in list order for
    // the loops below.
    for (const auto& b : gm->Balls()) home.push_back(b->GetComponent<V2Ball>()->LandingPosition);
    // No shot has been played, so there is no snapshot to go back to. The press must neither make
    // one nor move a ball.
    Strip().OnReplayClicked();
    Step(10);
    EXPECT_TRUE(Mode().BallSyncData().empty());
    for (size_t i = 0; i < home.size(); ++i)
        EXPECT_LT(Vector3::Distance(gm->Balls()[i]->GetComponent<Rigidbody>()->Position(), home[i]), 0.05f);

    // Ball 7 goes off before the shot, so a replay would leave it parked. That it comes back below
    // tells a reset from a replay.
    Place({Pocketed(7)});
    Shoot(layout.Balls[1].Position - At(0), 0.9f);
    AwaitNextTurn();
    Strip().OnResetClicked();
    EXPECT_EQ(gm->Interface()->LastSound(), SoundType::ButtonClick);
    // Lets the reset take hold before the wait for rest, which could otherwise pass on the rest
    // from before the click.
    Step(10);
    ASSERT_TRUE(StepUntil([&] { return V2MatchRig::Shots(*gm).CheckBallsResting(); }));
    for (size_t i = 0; i < home.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gm->Balls()[i]->GetComponent<V2Ball>()->State(), BallState::OnTable);
        EXPECT_LT(Vector3::Distance(gm->Balls()[i]->GetComponent<Rigidbody>()->Position(), home[i]), 0.05f);
    }
}

// The hint depends on the object balls alone: it comes as the last one drops, with the cue ball
// still on the table, and outlasts the change of turn.
TEST_F(PracticeMatch, PottingTheLastObjectBallShowsTheHintUntilTheNextPress) {
    LaunchToPlay();
    const float r = R();
    std::vector<QuendraNetwork::TransformData> entries;
    // Takes off each object ball but the 9, so that a single pot clears the table.
    for (int id = 1; id <= 15; ++id)
        if (id != 9) entries.push_back(Pocketed(id));
    entries.push_back(OnTable(9, {0, r, layout.Width / 2 - 3 * r}));
    // The cue ball starts 7 radii behind the 9 on the same line. The shot has half the power of
    // the replay test's and no top spin, so that the cue ball does not follow into the pocket and
    // start a replay.
    entries.push_back(OnTable(0, {0, r, layout.Width / 2 - 10 * r}));
    Place(entries);
    EXPECT_FALSE(Strip().TooltipEnabled()) << "the 9 is still on the table";
    Shoot({0, 0, 1}, 0.25f);
    ASSERT_TRUE(StepUntil([&] { return Ball(9)->State() == BallState::Pocketed; }, 3000));
    // Checked as soon as the 9 is down, without waiting for the table to rest.
    EXPECT_TRUE(Strip().TooltipEnabled());
    EXPECT_TRUE(Strip().ResetTooltip->ActiveSelf());
    AwaitNextTurn();
    EXPECT_TRUE(Strip().TooltipEnabled()) << "stays until a press";
    // This is a touch from the input system, not a click on a strip button, and one step is enough
    // for it to close the hint.
    ScriptedInput::TouchDown(0, {200, 200});
    Step();
    EXPECT_FALSE(Strip().TooltipEnabled());
    EXPECT_FALSE(Strip().ResetTooltip->ActiveSelf());
}

TEST_F(PracticeMatch, RepositionDragsOneBallThroughTheTopCameraInsideTheExtendedArea) {
    LaunchToPlay();
    V2PracticeReposition& drag = Drag();
    IngameUIManager& ui = *gm->Interface();
    const float r = R();
    // The two balls are 4 units apart, so a touch aimed at one cannot be taken for the other.
    Place({OnTable(5, {-6.0f, r, 2.0f}), OnTable(6, {-6.0f, r, -2.0f})});

    // A touch while reposition mode is off picks nothing up.
    ScriptedInput::TouchDown(0, Screen(At(5)));
    Step(3);
    EXPECT_FALSE(drag.BallSelected());
    // The finger has to lift before the mode goes on, so that the next touch is a new press and
    // not the old one held.
    ScriptedInput::TouchUp(0, Screen(At(5)));
    Step(2);

    // One click swaps the whole control set: dragging comes on, while the cue, the hit panel,
    // mouse aiming and the reset and replay buttons go off. A second click, at the end of the
    // test, brings them back.
    Strip().OnRepositionClicked();
    EXPECT_TRUE(drag.IsEnabled());
    EXPECT_FALSE(gm->IsCueEnabled());
    EXPECT_FALSE(ui.HitPanel.Interaction());
    EXPECT_FALSE(ui.HitPanel.MouseAimEnabled());
    EXPECT_FALSE(Strip().ResetButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Strip().ReplayShotButton->GetGameObject()->ActiveSelf());

    ScriptedInput::TouchDown(0, Screen(At(5)));
    Step(2);
    ASSERT_TRUE(drag.BallSelected());
    ASSERT_EQ(drag.TargetBall(), Ball(5)->GetTransform());
    // A held ball is moved by the finger and not by physics. With its collider off it can pass
    // over other balls without pushing them.
    EXPECT_TRUE(Ball(5)->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(Ball(5)->GetComponent<Collider>()->Enabled());

    // A second finger on the 6 does not take it.
    ScriptedInput::TouchDown(1, Screen(At(6)));
    Step(2);
    EXPECT_EQ(drag.TargetBall(), Ball(5)->GetTransform());
    EXPECT_FALSE(Ball(6)->GetComponent<Rigidbody>()->IsKinematic());
    // Lifts the second finger so that the moves below come from finger 0 alone.
    ScriptedInput::TouchUp(1, Screen(At(6)));

    // A dragged ball may go past these bounds by AreaExtension on each side, in x and in z. Points
    // further out are clamped to that edge.
    const Bounds area = drag.RepositionBounds();
    const float e = drag.AreaExtension;
    // With an extension of zero the clamped cases would no longer tell the extended area from the
    // plain bounds.
    ASSERT_GT(e, 0.0f);
    struct Case {
        const char* what;
        Vector3 finger;
        Vector3 expected;
    };
    // Height is not taken from the finger: its point lies at r, but the expected y is DefaultY.
    // The two far points leave the area on both axes at once, so each axis is clamped for itself.
    const Case cases[] = {
        {"inside", {2.0f, r, -1.0f}, {2.0f, drag.DefaultY, -1.0f}},
        {"far past the foot and the far side", {40.0f, r, 30.0f}, {area.Max().x + e, drag.DefaultY, area.Max().z + e}},
        {"far past the head and the near side",
         {-40.0f, r, -30.0f},
         {area.Min().x - e, drag.DefaultY, area.Min().z - e}},
    };
    // The cases are moves of one unbroken drag. The ball goes from edge to edge without being
    // picked up again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedInput::TouchMove(0, Screen(c.finger));
        Step();
        EXPECT_LT(Vector3::Distance(Ball(5)->GetTransform()->Position(), c.expected), 1e-3f);
    }
    // Brings the ball back inside before the release, so the drop is checked at a known spot away
    // from the clamped corner.
    ScriptedInput::TouchMove(0, Screen({1.0f, r, 1.0f}));
    Step();
    ScriptedInput::TouchUp(0, Screen({1.0f, r, 1.0f}));
    Step(2);
    EXPECT_FALSE(drag.BallSelected());
    // The release hands the ball back to physics. If either setting stayed as it was during the
    // drag, the ball would hang in place or let others pass through it.
    EXPECT_FALSE(Ball(5)->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(Ball(5)->GetComponent<Collider>()->Enabled());
    // The ball was held at DefaultY and has to come down to the cloth before its position means
    // anything.
    ASSERT_TRUE(StepUntil([&] { return V2MatchRig::Shots(*gm).CheckBallsResting(); }));
    EXPECT_LT(Vector3::Distance(At(5), {1.0f, r, 1.0f}), 0.05f) << "dropped where the finger left it";

    // Switching the mode off while holding a ball drops it first and gives the cue back.
    ScriptedInput::TouchDown(0, Screen(At(6)));
    Step(2);
    // Stops the test if the 6 was not picked up, since the checks after the click would then pass
    // without a ball in hand.
    ASSERT_EQ(drag.TargetBall(), Ball(6)->GetTransform());
    // Finger 0 is still down here, so the ball has to be freed by the click and not by a release.
    Strip().OnRepositionClicked();
    Step();
    EXPECT_FALSE(drag.IsEnabled());
    EXPECT_FALSE(drag.BallSelected());
    EXPECT_FALSE(Ball(6)->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(gm->IsCueEnabled());
    EXPECT_TRUE(ui.HitPanel.Interaction());
    EXPECT_TRUE(ui.HitPanel.MouseAimEnabled());
    EXPECT_TRUE(Strip().ResetButton->GetGameObject()->ActiveSelf());
    // Ends the touch left over from the drag, after the mode is already off.
    ScriptedInput::TouchUp(0, {0, 0});
    Step();
}

// Practice has a single player, so a notice about the turn timer, a skipped turn or a changed turn
// must leave the state, the cue and the turn sync as they were.
TEST_F(PracticeMatch, TurnEventsOfTwoPlayerMatchesOnlyLog) {
    LaunchToPlay();
    const bool cue = gm->IsCueEnabled();
    // The first two notices carry the current turn number, so they speak of the turn being played.
    // They run one after another in the same match, and an effect left by one would show in the
    // next round too.
    for (const auto& notify :
         std::vector<std::function<void()>>{[&] { States().NotifyTurnTimerRunout(States().TurnNumber); },
                                            [&] { States().NotifyTurnSkipped(States().TurnNumber); },
                                            [&] { States().NotifyTurnChanged(false, false); }}) {
        notify();
        // Gives a change of state or a sync phase time to appear if the notice had started one.
        Step(3);
        EXPECT_EQ(States().CurrentState(), Play);
        EXPECT_EQ(gm->IsCueEnabled(), cue);
        EXPECT_EQ(States().TurnSync.CurrentPhase(), V2TurnSync::Phase::Idle);
    }
}

} // namespace
} // namespace Quendra
