// Nine-ball, snooker, carom and three-cushion matches on their real tables: the table of each game,
// the headless hot-seat from the break to game over, and sure finishes set up by snapshot.
#include <string>
#include "content/match/local_match_launcher.h"
#include "content/match/match_scene_builder.h"
#include "content/tables/table_layouts.h"
#include "match/v2_carom_rules.h"
#include "match/v2_camera_manager.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "platform/ui/text.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "records/realtime/carom_rule_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "table/ball_info_label.h"
#include "table/ball_pointer_hover.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_cam_manager_state.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"
#include "table/v2_snooker_ball.h"
#include "table/v2_table_root.h"
#include "tests/src/match/game_type_match.h"
#include "web/web_api_connection.h"

#include <algorithm>
#include <gtest/gtest.h>
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;

// Adds to the shared fixture of the same name the steps for setting up a finish: find a ball,
// describe a table, put it in place, play a shot. The helpers go through `gm`, which is null until
// `Launch` has run, so a test launches its game before it calls them.
struct GameTypeMatch : Testing::GameTypeMatch {
    // The ID and the cue-ball flag must both match, and null comes back when no ball fits. In
    // carom, white (0) and yellow (1) are both cue balls, so `Ball(1)` finds nothing while
    // `Ball(1, true)` finds yellow; the red is plain `Ball(2)`.
    V2Ball* Ball(int id, bool cueBall = false) {
        for (const auto& b : gm->Balls())
            if (V2Ball* ball = b->GetComponent<V2Ball>(); ball->ID == id && ball->IsCueBall() == cueBall) return ball;
        return nullptr;
    }
    // Every object ball but `keep` down; `keep` and the listed balls placed as given.
    QuendraNetwork::SyncTurnData Snapshot(std::initializer_list<std::pair<int, Vector3>> placed,
                                          bool keepCueBall = false) {
        // Each ball of the match gets one entry at most: on the table at its given place, or
        // pocketed when it is not listed. An ID in `placed` that no ball carries is passed over
        // without a word.
        QuendraNetwork::SyncTurnData data;
        data.CurrentPlayerID = gm->Players()->CurrentPlayer()->PlayerId();
        for (const auto& b : gm->Balls()) {
            const V2Ball* ball = b->GetComponent<V2Ball>();
            // A cue ball left out gets no entry at all, not a pocketed one; the pool and snooker
            // tests then place it by hand. With `keepCueBall` set, cue balls follow the same rule
            // as the rest, so one that is not listed goes down.
            if (ball->IsCueBall() && !keepCueBall) continue;
            const auto at =
                std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.first == ball->ID; });
            if (at != placed.end())
                data.BallArray.emplace_back(ball->ID, QuendraNetwork::BallState::OnTable, at->second,
                                            Quaternion::Identity());
            else
                data.BallArray.emplace_back(ball->ID, QuendraNetwork::BallState::Pocketed, Vector3{},
                                            Quaternion::Identity());
        }
        return data;
    }
    // Puts a snapshot on the table and returns once it lies still. A failed ASSERT leaves only
    // this helper: the test is marked as failed, but its next lines still run.
    void ApplyAndSettle(const QuendraNetwork::SyncTurnData& data) {
        V2MatchRig::Shots(*gm).ApplySyncTurn(data, false);
        // Waiting for movement first matters: the balls were at rest before the snapshot, so
        // waiting for rest alone could succeed at once on the old state.
        ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120));
        ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
        Step(4);
    }
    // `towards` is a point on the table, not a direction, and must lie away from the cue ball.
    // Height is dropped, so the shot is level: from (-4r, 0) towards (6r, 0) in x and z the
    // difference is (10r, 0), which normalizes to (1, 0). `powerShare` is a fraction of the cue
    // ball's greatest power.
    void Shoot(V2CueBall& cue, Vector3 towards, float powerShare) {
        ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); })) << "state " << State();
        const Vector3 from = cue.rigidbody()->Position();
        gm->Commands().HitCueBall(QuendraNetwork::HitBallData(
            Vector3{towards.x - from.x, 0, towards.z - from.z}.Normalized(), {}, cue.MaxPower() * powerShare));
    }
};

// No match is launched here, so `gm` stays null and the fixture's helpers cannot be used; the
// instantiator and the manager object are made by hand.
TEST_F(GameTypeMatch, TheInstantiatorBuildsTheTableOfEveryGame) {
    auto* instantiator = GameObject::Create("V2Instantiator")->AddComponent<V2Instantiator>();
    V2MatchRig::Add(*GameObject::Create("V2KorvelGameManager"));
    instantiator->NineBallTable = MatchSceneBuilder::PoolTableTemplate(GameType::NineBall);
    instantiator->SnookerTable = MatchSceneBuilder::SnookerTableTemplate();
    instantiator->CaromTable = MatchSceneBuilder::CaromTableTemplate(GameType::Carom);
    instantiator->ThreeCushionTable = MatchSceneBuilder::CaromTableTemplate(GameType::ThreeCushion);
    // Collects the games in the order they are announced. The comparison after the loop thus
    // proves one event for each `InstantiateTable` call, and none from destroying a table.
    std::vector<GameType> announced;
    const EventConnection initializedListener =
        instantiator->OnInitialized.Add([&](GameType g) { announced.push_back(g); });
    struct Expected {
        GameType game;
        std::size_t balls;
    };
    // The counts include the cue balls: nine-ball has 9 and the white, snooker 15 reds, 6 colours
    // and the white, and the carom games two cue balls and the red.
    for (const Expected e : {Expected{GameType::NineBall, 10},
                             {GameType::Snooker, 22},
                             {GameType::Carom, 3},
                             {GameType::ThreeCushion, 3}}) {
        instantiator->InstantiateTable(e.game);
        GameObject* table = instantiator->SelectedTable();
        ASSERT_NE(table, nullptr);
        const auto* root = table->GetComponentInChildren<V2TableRoot>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Balls.size(), e.balls) << static_cast<int>(e.game);
        // Each reposition component belongs to one kind of table only; for the two carom games
        // both comparisons expect null.
        EXPECT_EQ(table->GetComponentInChildren<V2EightballReposition>() != nullptr, e.game == GameType::NineBall);
        EXPECT_EQ(table->GetComponentInChildren<V2SnookerReposition>() != nullptr, e.game == GameType::Snooker);
        instantiator->DestroyCurrentTable();
    }
    EXPECT_EQ(announced, (std::vector{GameType::NineBall, GameType::Snooker, GameType::Carom, GameType::ThreeCushion}));
}

TEST_F(GameTypeMatch, CaromBallsTakeTheirIdsAndSnookerBallsTheirKinds) {
    Launch(GameType::Carom);
    // These IDs are what the carom snapshots further down are written in, so a change of numbering
    // here would misplace their balls.
    for (auto [id, type] : {std::pair{0, QuendraNetwork::CaromBallType::White},
                            {1, QuendraNetwork::CaromBallType::Yellow},
                            {2, QuendraNetwork::CaromBallType::Red}}) {
        // White and yellow are both cue balls, so the lookup has to ask for a cue ball for every
        // type but red.
        V2Ball* ball = Ball(id, type != QuendraNetwork::CaromBallType::Red);
        ASSERT_NE(ball, nullptr) << id;
        EXPECT_EQ(ball->GetComponent<V2CaromBall>()->BallType, type);
    }
    EXPECT_EQ(gm->Players()->CurrentPlayer()->PlayerCueBall.Get(), gm->CueBall()) << "the opener plays white";
    // The carom finish below relies on this target: it starts the opener on 9 and expects one more
    // point to end the match.
    EXPECT_EQ(gm->Players()->SetScore, 10);
}

// The carom rules alone name the ball of the turn: whether the cue takes a shot and which ball the shot
// strikes follow that one answer, whatever the player's own ball says.
TEST_F(GameTypeMatch, TheCaromBallOfTheTurnIsTheOneTheRulesName) {
    using QuendraNetwork::CaromBallType;
    Launch(GameType::Carom);
    auto* rules = dynamic_cast<V2CaromRules*>(gm->Rules());
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay(); }));
    // The player's own ball is white at the start and the test never sets it, so the yellow case
    // can only pass if the rules' answer is the one that counts.
    ASSERT_EQ(Current()->CaromBall, CaromBallType::White);
    const struct {
        CaromBallType Named;
        V2CueBall* Struck;
    } cases[] = {{CaromBallType::None, nullptr},
                 {CaromBallType::Yellow, V2MatchRig::Parts(*gm).YellowBall.Get()},
                 {CaromBallType::White, gm->CueBall()}};
    for (const auto& c : cases) {
        // The yellow case leaves balls rolling, so the next round waits until they rest and the
        // sync is approved before it looks at availability again.
        ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting() && gm->IsSyncApproved(); }));
        // The record is read afresh each round and only the named ball is changed, so the rest of
        // the rules' state goes back in as it was.
        QuendraNetwork::CaromRuleData record = rules->GetCaromRuleData();
        record.CurrentCueBall = c.Named;
        ASSERT_TRUE(rules->UpdateCaromRuleData(record));
        EXPECT_EQ(gm->IsAvailableToPlay(), c.Struck != nullptr) << EnumName(c.Named);
        // The shot is applied even when no ball is named, because that case has to show that
        // nothing moves.
        gm->Commands().ApplyHitCueBall(QuendraNetwork::HitBallData(Vector3{1, 0, 0.2f}.Normalized(), {}, 2.0f));
        Step(2);
        // With no ball named `Struck` is null and equals neither cue ball, so both are expected to
        // stand still. In the other cases exactly one moves, which needs a look this early, before
        // the struck ball can reach the other.
        for (V2CueBall* ball : {gm->CueBall(), V2MatchRig::Parts(*gm).YellowBall.Get()})
            EXPECT_EQ(ball->GetComponent<Rigidbody>()->Velocity().SqrMagnitude() > 0.0f, ball == c.Struck)
                << EnumName(c.Named) << " " << ball->GetGameObject()->Name();
    }
}

// Under the pointer a nine-ball ball shows its number and a snooker ball its points, beside it on the screen;
// the cloth beside it shows none, and an eight-ball ball has no label.
struct BallLabelCase {
    GameType Game;
    // The name of the ball's scene object, by which the test finds it.
    const char* Ball;
    const char* Label; // none: no label in this game
};

struct BallLabelMatch : GameTypeMatch, ::testing::WithParamInterface<BallLabelCase> {};

TEST_P(BallLabelMatch, ABallUnderThePointerShowsItsLabelAndTheClothNone) {
    const BallLabelCase c = GetParam();
    Testing::AttachedInput input(engine);
    Launch(c.Game);
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    // The camera is switched before it is fetched, because all screen points below are worked out
    // from that one camera.
    gm->Cameras()->SwitchState(V2CamManagerState::Reposition);
    Step(5);
    const Camera* camera = gm->Cameras()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    GameObject* ballObject = GameObject::Find(c.Ball);
    ASSERT_NE(ballObject, nullptr);
    const V2Ball* ball = ballObject->GetComponent<V2Ball>();
    auto* pool = ballObject->GetComponent<V2PoolBall>();
    auto* snooker = ballObject->GetComponent<V2SnookerBall>();
    // The ball must carry a pool or a snooker component, since the snooker one is used unchecked
    // when there is no pool one. A carom case would need its own branch here.
    const BallInfoLabel& info = pool ? pool->Info : snooker->Info;
    // Turns a world point into a screen point and checks that it lies in front of the camera and
    // inside the screen; a pointer sent outside would make the "no label" checks pass for the
    // wrong reason.
    const auto onScreen = [&](Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(p.z > 0 && p.x > 0 && p.y > 0 && p.x < Screen::Width() && p.y < Screen::Height())
            << p.x << "," << p.y;
        return Vector2{p.x, p.y};
    };
    const auto pointAt = [&](Vector2 screen) {
        ScriptedInput::MoveMouse(screen);
        Step(2);
    };

    // The place where the ball is drawn, not where its body is. The offset to the cloth is
    // therefore multiplied by the render scale as well.
    const Vector3 centre = ball->RenderedBall->GetUpdatedPosition();
    const Vector2 onBall = onScreen(centre);
    // A pixel or so off the centre, so that the hover does not hang on an exact hit.
    pointAt(onBall + Vector2{1.5f, -1.0f});
    EXPECT_EQ(info.IsShown(), c.Label != nullptr);
    if (c.Label) {
        EXPECT_EQ(info.Text(), c.Label);
        EXPECT_EQ(info.TargetCamera(), camera);
    }
    auto* hover = Object::FindObjectOfType<BallPointerHover>();
    ASSERT_NE(hover, nullptr);
    // Checked for the eight-ball case too: there the pointer does find the ball, and only the
    // label is missing.
    EXPECT_EQ(hover->Hovered(), ballObject);

    // Beside the ball, halfway to the side cushion, on the cloth.
    const TableLayout layout = TableLayouts::ForGame(c.Game);
    // The side cushion is half a width from the middle line, so halfway there is a quarter of the
    // width.
    const Vector3 cloth = centre + Vector3{0.0f, 0.0f, 0.25f * layout.Width * gm->RenderScaleMultiplier()};
    pointAt(onScreen(cloth));
    EXPECT_EQ(hover->Hovered(), nullptr);
    EXPECT_FALSE(info.IsShown());
    pointAt(onBall);
    EXPECT_EQ(info.IsShown(), c.Label != nullptr) << "back on the ball";
}

// Each case is named after its game, and GoogleTest wants these names unique, so a second case for
// the same game would need a longer name.
INSTANTIATE_TEST_SUITE_P(PoolAndSnooker, BallLabelMatch,
                         ::testing::Values(BallLabelCase{GameType::NineBall, "Ball_9", "9"},
                                           BallLabelCase{GameType::Snooker, "PinkBall", "6"},
                                           BallLabelCase{GameType::EightBall, "Ball_9", nullptr}),
                         [](const auto& info) { return std::string(EnumName(info.param.Game)); });

// The 9 alone on the table, before the head corner pocket: the break pots it and the breaker wins.
TEST_F(GameTypeMatch, NineBallTheNineOnTheBreakWins) {
    Launch(GameType::NineBall);
    const TableLayout layout = TableLayouts::NineBall();
    const float r = layout.BallRadius;
    V2EightballReposition& rep = *gm->PoolReposition();
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && rep.IsActive() && gm->AreBallsResting(); }));
    Step(4);
    // The smallest x - z picks the corner at low x and high z. With corners at (±2, ±1) it scores
    // -2 - 1 = -3, while (-2, -1) and the middle pocket (0, 1) both score -1.
    const auto pocket =
        *std::min_element(layout.Pockets.begin(), layout.Pockets.end(), [](const TablePocket& a, const TablePocket& b) {
            return a.Position.x - a.Position.z < b.Position.x - b.Position.z;
        });
    const Vector3 inward = Vector3{1, 0, -1}.Normalized();
    // Pocket, 9 and cue ball lie on one diagonal: the 9 is 10 radii out from the pocket and the
    // cue ball goes 12 radii behind it, so a shot at the centre of the 9 sends it straight in.
    const Vector3 nine = Vector3{pocket.Position.x, r, pocket.Position.z} + inward * (10 * r);
    ApplyAndSettle(Snapshot({{9, nine}}));
    auto& rules = dynamic_cast<V2NineBallRules&>(*gm->Rules());
    EXPECT_EQ(rules.BallsOnTable(), std::vector<int>{9});
    ScoreboardController& boards = *gm->Interface()->Scoreboards;
    EXPECT_EQ(boards.ActiveScoreboard(), &boards.Nineball) << "the scoreboard state sets up the nine-ball board";
    ASSERT_TRUE(rep.TrackFinger(nine + inward * (12 * r), true));
    ASSERT_TRUE(StepUntil([&] { return State() == 2; }));
    const auto breaker = gm->Players()->CurrentPlayer();
    Shoot(*gm->CueBall(), nine, 0.3f);
    ASSERT_TRUE(StepUntil([&] { return gm->IsOver(); })) << "state " << State();
    EXPECT_EQ(State(), 5);
    EXPECT_EQ(breaker->PlayerGameResult, PGR::Win);
    const auto& tray = boards.Nineball.PocketedBalls();
    EXPECT_EQ(std::count(tray.begin(), tray.end(), 9), 0) << "the 9 is not put on the tray";
    EXPECT_EQ(tray.size(), 8u) << "the balls the snapshot put down";
    // Which of the two is on turn after game over is left open: if the opponent is the breaker,
    // the loser is the current player, otherwise the opponent.
    EXPECT_EQ(gm->Players()->OpponentPlayer() == breaker ? gm->Players()->CurrentPlayer()->PlayerGameResult
                                                         : gm->Players()->OpponentPlayer()->PlayerGameResult,
              PGR::Lost);
}

// The black alone on, before the far corner pocket; the shooter, 3 behind, cuts it in from the D and wins.
TEST_F(GameTypeMatch, SnookerTheFinalBlackEndsTheFrame) {
    Launch(GameType::Snooker);
    const TableLayout layout = TableLayouts::Snooker();
    const float r = layout.BallRadius;
    V2SnookerReposition* rep = nullptr;
    // `rep` is set inside the condition, and the order of the terms keeps it from being used while
    // it is still null.
    ASSERT_TRUE(StepUntil([&] {
        return State() == 1 && (rep = V2SnookerReposition::Of(*gm)) && rep->IsActive() && gm->AreBallsResting();
    }));
    Step(4);
    // `Snapshot` matches by ID, so this must be the ID the black carries; with another one the
    // black would be put down with the rest.
    constexpr int kBlackId = 16;
    // Half a D radius behind the baulk line on the middle of the table, which is well inside the
    // D.
    const Vector3 inD{layout.BaulkLineX - layout.DRadius * 0.5f, r, 0};
    // The largest x + z picks the corner at high x and high z: with corners at (±2, ±1) it scores
    // 3, while (2, -1) and the middle pocket (0, 1) score 1.
    const auto pocket =
        *std::max_element(layout.Pockets.begin(), layout.Pockets.end(), [](const TablePocket& a, const TablePocket& b) {
            return a.Position.x + a.Position.z < b.Position.x + b.Position.z;
        });
    // A cut along the diagonal into the pocket, so the cue ball runs off to the side instead of following.
    const Vector3 mouth{pocket.Position.x, r, pocket.Position.z};
    const Vector3 inward = Vector3{-1, 0, -1}.Normalized();
    const Vector3 black = mouth + inward * (12 * r);
    // Where the cue ball's centre is when it touches the black: two radii behind it on the line to
    // the pocket. Contact there drives the black along that line, whatever side the cue ball comes
    // from, so the shot aims here and not at the black.
    const Vector3 ghost = black + inward * (2 * r);
    ApplyAndSettle(Snapshot({{kBlackId, black}}));

    auto& rules = dynamic_cast<V2SnookerRules&>(*gm->Rules());
    // The snapshot moves balls but leaves red on, as the check after the dropped record shows, so
    // what is on has to be set through the rules' own record.
    QuendraNetwork::SnookerRuleData record = rules.GetSnookerRuleData();
    record.BallOnTypes = {QuendraNetwork::SnookerBallType::Black};
    record.LastBall = true;
    record.OneMoreTimeAllColors = false;
    record.ColoredTurn = true;
    // A record naming a ball the table does not have is dropped whole.
    QuendraNetwork::SnookerRuleData bad = record;
    // This copy also says that black is on. Red still being on afterwards shows that no part of
    // the record was taken over.
    bad.Balls.push_back({99, QuendraNetwork::BallState::OnTable, false});
    EXPECT_FALSE(rules.UpdateSnookerRuleData(bad));
    EXPECT_EQ(rules.BallOnTypes(), std::vector<SnookerBallType>{SnookerBallType::Red});
    ASSERT_TRUE(rules.UpdateSnookerRuleData(record));
    EXPECT_EQ(rules.BallOnTypes(), std::vector<SnookerBallType>{SnookerBallType::Black});

    const auto shooter = gm->Players()->CurrentPlayer();
    const auto other = gm->Players()->OpponentPlayer();
    // The black is worth 7, so potting it turns 0-3 into 7-3 and leaves no tie.
    shooter->Points = 0;
    other->Points = 3;
    ASSERT_TRUE(rep->TrackPointer(inD, true));
    ASSERT_TRUE(StepUntil([&] { return State() == 2; }));
    Shoot(*gm->CueBall(), ghost, 0.3f);
    ASSERT_TRUE(StepUntil([&] { return gm->IsOver(); }, 12000)) << "state " << State() << " points " << shooter->Points;
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(shooter->Points, 7);
    // The board shows the scores with this device's player on the left and counts the black potted.
    ScoreboardController& boards = *gm->Interface()->Scoreboards;
    EXPECT_EQ(boards.ActiveScoreboard(), &boards.Snooker);
    // The opener may be either seat, so the expected sides are worked out instead of fixed.
    const bool shooterLeft = shooter == gm->Players()->ThisPlayer();
    EXPECT_EQ(boards.Snooker.LeftPlayerScore->GetText(), shooterLeft ? "7" : "3");
    EXPECT_EQ(boards.Snooker.RightPlayerScore->GetText(), shooterLeft ? "3" : "7");
    EXPECT_EQ(boards.Snooker.Count(shooterLeft, 7), 1);
    EXPECT_EQ(shooter->PlayerGameResult, PGR::Win);
    EXPECT_EQ(other->PlayerGameResult, PGR::Lost);
}

// Red and yellow side by side before white, the red a touch nearer: the break caroms off both, and the
// opener's tenth point wins.
TEST_F(GameTypeMatch, CaromTheTenthPointWins) {
    Launch(GameType::Carom);
    const TableLayout layout = TableLayouts::Carom();
    const float r = layout.BallRadius;
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->AreBallsResting(); }));
    const auto opener = gm->Players()->CurrentPlayer();
    opener->Points = 9;
    // White and yellow are both cue balls, so `keepCueBall` must be true or their places would be
    // ignored. Yellow and red are 2.1r apart across the line of the shot, just clear of each
    // other. White, 1.05r off both in z, meets each about 1.7r before its centre: the red near x =
    // 4.1r, the yellow near 4.3r.
    ApplyAndSettle(Snapshot({{0, {-4 * r, r, 0}}, {1, {6 * r, r, 1.05f * r}}, {2, {5.8f * r, r, -1.05f * r}}}, true));
    Shoot(*gm->CueBall(), {6 * r, r, 0}, 0.2f);
    ASSERT_TRUE(StepUntil([&] { return gm->IsOver(); })) << "state " << State() << " points " << opener->Points;
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(opener->Points, 10);
    EXPECT_EQ(opener->StreakPoints, 1) << "the series of the winning inning";
    ScoreboardController& boards = *gm->Interface()->Scoreboards;
    EXPECT_EQ(boards.ActiveScoreboard(), &boards.Carom);
    const bool openerLeft = opener == gm->Players()->ThisPlayer();
    EXPECT_EQ((openerLeft ? boards.Carom.LeftPlayerScore : boards.Carom.RightPlayerScore)->GetText(), "10");
    EXPECT_EQ(opener->PlayerGameResult, PGR::Win);
}

// A contact that keeps a body awake without moving it, as a pocket jaw does to a ball wedged against it.
struct KeepAwake : Behaviour {
    // Waking gives the body no speed, so it can stand quite still and yet never count as asleep;
    // rest judged by sleep alone would not come.
    void FixedUpdate() override {
        if (auto* body = GetComponent<Rigidbody>()) body->WakeUp();
    }
};

// The red is kept awake while it stands still: the break still ends once everything has stopped, and
// the turn goes on.
TEST_F(GameTypeMatch, ABallKeptAwakeWithoutMovingEndsTheShot) {
    Launch(GameType::Carom);
    const float r = TableLayouts::Carom().BallRadius;
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->AreBallsResting(); }));
    Ball(2)->GetGameObject()->AddComponent<KeepAwake>();
    Shoot(*gm->CueBall(), {-4 * r, r, 20 * r}, 0.1f);
    // The balls also rest before the shot, so movement has to be seen first for the next wait to
    // mean that this shot has ended.
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120));
    EXPECT_TRUE(StepUntil([&] { return gm->AreBallsResting() && State() == 2; }, 6000)) << "state " << State();
    // Guards the test itself: had the red fallen asleep, the wait above would have proved nothing
    // about a ball that is awake but still.
    EXPECT_FALSE(Ball(2)->GetComponent<Rigidbody>()->IsSleeping()) << "the red was kept awake throughout";
}

// Every game, played by both seats from the break to game over; one test a game, so they run side by side.
class HeadlessHotseatGames : public ::testing::TestWithParam<GameType> {};

TEST_P(HeadlessHotseatGames, PlaysToGameOver) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::Hotseat;
    options.TheGameType = GetParam();
    options.Seed = 3;
    EXPECT_EQ(LocalMatchLauncher::RunHeadless(options, 0), 0);
    // The flag is static and outlives the test, so it is cleared for whatever runs next in the
    // process. The check above is an EXPECT, so this line is reached even when the game fails.
    WebApiConnection::IsOfflineModeEnabled = false;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HeadlessHotseatGames,
                         ::testing::Values(GameType::NineBall, GameType::Snooker, GameType::Carom,
                                           GameType::ThreeCushion),
                         [](const ::testing::TestParamInfo<GameType>& info) {
                             return std::string(EnumName(info.param));
                         });

// Practice starts and plays shots on every table.
TEST(HeadlessPractice, EveryTablePlaysPracticeShots) {
    // All tables share one test here, so a failure is told apart by the game's number, and the
    // games after it are still played.
    for (GameType game : {GameType::NineBall, GameType::Snooker, GameType::Carom, GameType::ThreeCushion}) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::Practice;
        options.TheGameType = game;
        EXPECT_EQ(LocalMatchLauncher::RunHeadless(options, 0), 0) << static_cast<int>(game);
        // Cleared inside the loop, so that each practice starts from the same setting as the
        // first.
        WebApiConnection::IsOfflineModeEnabled = false;
    }
}

} // namespace
} // namespace Quendra
