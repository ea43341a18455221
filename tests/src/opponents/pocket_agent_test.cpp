/*
 * Plays the computer opponent of the pocket games on a real table. The fixtures launch a match
 * against it and step until it runs; the tests then either call the agent directly, for its
 * targets, powers and planned shot, or hand it the turn and wait while it places the cue ball
 * itself. The nine ball and snooker fixtures change just the game before the launch. The last
 * tests do without these fixtures: one asks the builder for a game that has no agent, the others
 * run whole seeded games of the computer against itself, headless.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "web/web_api_connection.h"

#include "content/match/local_match_launcher.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "opponents/eight_ball_agent.h"
#include "opponents/nine_ball_agent.h"
#include "match/v2_i_game_rules.h"
#include "opponents/korvel_agent_builder.h"
#include "records/realtime/hit_ball_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "tests/src/match/real_table_match.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::MatchType;

// A fatal failure in SetUp keeps the test body from running, so the tests may use gm and agent
// without checking them.
struct VersusComputer : ::testing::Test, Testing::RealTableMatch {
    V2MatchView* gm = nullptr;
    PocketAgent* agent = nullptr;
    // Read by Start when SetUp runs, after construction, so a derived fixture's constructor can
    // still choose another game.
    GameType game = GameType::EightBall;

    void SetUp() override { Start(); }
    void Start() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::VersusAI;
        options.TheGameType = game;
        LocalMatchLauncher::Launch(options);
        // The manager object and its cue ball need not exist right after the launch, so gm is
        // looked up anew on each step until the match has started.
        ASSERT_TRUE(StepUntil([&] {
            const GameObject* o = GameObject::Find("V2KorvelGameManager");
            gm = o ? o->GetComponent<V2MatchView>() : nullptr;
            return gm && gm->IsStarted() && gm->CueBall();
        }));
        agent = dynamic_cast<PocketAgent*>(gm->Agent());
        ASSERT_NE(agent, nullptr);
    }
    // Leaves the cue ball in the list, so GetHittableBalls is what has to take it out. Empty
    // references and balls off the table are dropped.
    std::vector<GameObject*> BallsOnTable() const {
        std::vector<GameObject*> balls;
        for (const auto& b : gm->Balls())
            if (b && b->GetComponent<V2Ball>()->State() == BallState::OnTable) balls.push_back(b.Get());
        return balls;
    }
};

struct NineBallVersusComputer : VersusComputer {
    NineBallVersusComputer() { game = GameType::NineBall; }
};

// On the rack the computer only ever plays the lowest ball, though others lie straighter for a pot.
TEST_F(NineBallVersusComputer, OnlyTheLowestBallIsEverTargeted) {
    ASSERT_TRUE(dynamic_cast<NineBallAgent*>(agent));
    const auto hittable = agent->GetHittableBalls(BallsOnTable());
    ASSERT_FALSE(hittable.empty());
    for (GameObject* ball : hittable) EXPECT_EQ(ball->GetComponent<V2Ball>()->ID, 1);
    for (const auto& target : agent->GetTargets(hittable))
        EXPECT_EQ(target.Ball->GetGameObject()->GetComponent<V2Ball>()->ID, 1);
    agent->GenerateShot();
    ASSERT_FALSE(agent->LastGeneratedShot.Targets.empty());
    EXPECT_EQ(agent->LastGeneratedShot.Targets.front().Ball->GetGameObject()->GetComponent<V2Ball>()->ID, 1);
}

TEST_F(VersusComputer, AgentTakesTheCueBallRadiusAndTheOpponentsPowerCap) {
    EXPECT_FLOAT_EQ(agent->AgentStats.SphereCastRadius, gm->CueBall()->GetRadius());
    EXPECT_EQ(agent->GetAIColliders().size(), 6u);
    const int power = gm->Players()->OtherPlayer()->PlayerItemStatData.Power;
    // The cap is (6 + Power) / 16 of the full bar: Power 2 gives 0.5, Power 10 gives 1.
    EXPECT_FLOAT_EQ(agent->MaxPowerPercentage(), 0.375f + 0.0625f * static_cast<float>(power));
    for (int i = 0; i < 50; ++i) {
        const float delay = agent->GetShootDelay();
        EXPECT_GE(delay, 0.5f);
        EXPECT_LE(delay, 1.0f);
        const float normal = agent->GetNormalShotPower(), brk = agent->GetBreakShotPower();
        EXPECT_GE(normal, 0.25f - 1e-6f);
        EXPECT_LE(normal, std::min(0.5f, agent->MaxPowerPercentage()) + 1e-6f);
        EXPECT_LE(brk, std::min(1.0f, agent->MaxPowerPercentage()) + 1e-6f);
        // Whole 32nds of the bar unless capped.
        if (normal < agent->MaxPowerPercentage()) {
            // 0.25 is 8 of the 32 steps and 0.5 is 16. A shot cut to the cap may fall between two
            // steps, which is why the condition above exempts it.
            EXPECT_FLOAT_EQ(normal * 32.0f, std::round(normal * 32.0f));
        }
    }
}

TEST_F(VersusComputer, TargetsOnTheRackAreVisiblePotsStraightestFirstAndNeverTheEightOnAnOpenTable) {
    const auto hittable = agent->GetHittableBalls(BallsOnTable());
    ASSERT_FALSE(hittable.empty());
    for (GameObject* ball : hittable) {
        EXPECT_NE(ball->GetComponent<V2Ball>()->ID, 8) << "the 8 is not on with an open table";
        EXPECT_FALSE(ball->GetComponent<V2Ball>()->IsCueBall());
    }
    const auto targets = agent->GetTargets(hittable);
    // An empty list passes: the rack may offer no pot, and the shot generated below must then
    // still name a ball.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        ASSERT_TRUE(targets[i].Ball && targets[i].Pocket);
        EXPECT_LE(targets[i].ShotAngle, agent->AgentStats.HitConeApexAngle);
        if (i > 0) {
            EXPECT_LE(targets[i - 1].ShotAngle, targets[i].ShotAngle);
        }
    }
    agent->GenerateShot();
    EXPECT_FALSE(agent->LastGeneratedShot.Targets.empty()) << "with no pot it still plays a ball";
}

// The 1 hidden behind the rack: no ball it may hit is in sight, so it plays off a cushion and meets
// the 1 first instead of fouling.
TEST_F(NineBallVersusComputer, SnookeredComputerEscapesOffACushion) {
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    const float r = gm->CueBall()->GetRadius();
    V2Ball* one = nullptr;
    for (const auto& b : gm->Balls())
        if (b->GetComponent<V2Ball>()->ID == 1) one = b->GetComponent<V2Ball>();
    ASSERT_NE(one, nullptr);
    const Vector3 apex = one->GetTransform()->Position();
    // Twelve radii further along x puts the 1 behind the remaining rack as seen from the cue
    // ball's end.
    one->Sync(SyncData(apex + Vector3{12 * r, 0, 0}, Quaternion::Identity(), BallState::OnTable));
    // The break's cue ball in hand, put down on the rack's line at the other end.
    V2Ball* cue = gm->CueBall()->BallScript();
    ASSERT_TRUE(StepUntil([&] { return gm->PoolReposition() && gm->PoolReposition()->IsActive(); }, 600));
    // The apex mirrored across x = 0 and shifted three radii along negative x, with z unchanged,
    // so that the cue ball, the rack and the 1 share one line.
    ASSERT_TRUE(gm->PoolReposition()->TrackFinger({-apex.x - 3 * r, apex.y, apex.z}, true));
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting() && cue->State() == BallState::OnTable; }, 600));
    Step(30); // the snapshot teleport takes a few steps
    agent->CueBall = gm->CueBall();
    agent->GenerateShot();
    // A snookered plan has no Targets and carries a KickDirection instead.
    EXPECT_TRUE(agent->LastGeneratedShot.Targets.empty());
    ASSERT_TRUE(agent->LastGeneratedShot.KickDirection.has_value());
    // Played at half power straight along the escape, the cue ball's first ball is the 1.
    GameObject* first = nullptr;
    // Keeps the first contact alone, since the ball met first decides whether the shot is a foul.
    const EventConnection cueBallHitBallListener = gm->CueBallHitBall.Add([&](GameObject* other, GameObject*) {
        if (!first) first = other;
    });
    const Vector3 d = *agent->LastGeneratedShot.KickDirection;
    gm->Commands().ApplyHitCueBall(QuendraNetwork::HitBallData({d.x, 0, d.z}, {}, 0.5f * gm->CueBall()->MaxPower()));
    // The balls may still be at rest right after the call, so waiting for rest alone could end at
    // once; this first wait sees them move.
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 600));
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }, 3000));
    ASSERT_NE(first, nullptr) << "the cue ball met no ball";
    EXPECT_EQ(first->GetComponent<V2Ball>()->ID, 1);
}

// Ball in hand anywhere: with balls on both ends of either sweep the computer still settles on a free
// spot inside the area, clear of every ball.
TEST_F(VersusComputer, ComputerPlacesTheCueBallInHandOnAFreeSpotOfTheArea) {
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    const Vector3 centre = GameObject::Find("SimulatedFreeRepositionArea")->GetTransform()->Position();
    const Bounds area = GameObject::Find("SimulatedFreeRepositionArea")->GetComponent<Renderer>()->WorldBounds();
    const float r = gm->CueBall()->GetRadius();
    const Vector3 e = area.extents;
    // The extents are half sizes, so each spot lies midway between the centre and one edge, two
    // along x and two along z.
    const Vector3 ends[] = {{centre.x + e.x / 2, r, centre.z},
                            {centre.x - e.x / 2, r, centre.z},
                            {centre.x, r, centre.z + e.z / 2},
                            {centre.x, r, centre.z - e.z / 2}};
    int moved = 0;
    for (const auto& b : gm->Balls()) {
        // moved picks the next spot and also counts, so the first four object balls are used and
        // the index stays within ends.
        if (moved == 4 || b->GetComponent<V2Ball>()->IsCueBall()) continue;
        auto* body = b->GetComponent<Rigidbody>();
        body->SetPosition(ends[moved++]);
        // Put to sleep so that the ball stays where it was set.
        body->Sleep();
    }
    // The ball in hand goes to the player whose turn it is, so the turn is passed to the computer
    // before the reposition starts.
    gm->Players()->PassTurn();
    ASSERT_FALSE(gm->Players()->IsItMyTurn());
    gm->Turns().StartEightballFreeReposition();
    Step(2);
    // The start is awaited first. Without it the next wait could succeed before the agent had
    // begun, as it is not repositioning then either.
    ASSERT_TRUE(StepUntil([&] { return agent->IsRepositioning(); }, 600));
    ASSERT_TRUE(StepUntil(
        [&] { return !agent->IsRepositioning() && gm->CueBall()->BallScript()->State() == BallState::OnTable; },
        20000));
    const Vector3 spot = gm->CueBall()->GetComponent<Rigidbody>()->Position();
    // The spot is given the area's own height, so the check is on x and z alone and the ball's
    // height above the cloth doesn't matter.
    EXPECT_TRUE(area.Contains({spot.x, area.center.y, spot.z})) << "outside the area";
    for (const auto& b : gm->Balls())
        if (!b->GetComponent<V2Ball>()->IsCueBall() && b->GetComponent<V2Ball>()->State() == BallState::OnTable) {
            // Two centres 2r apart just touch; the 1e-3 allows for rounding.
            EXPECT_GE(Vector3::Distance(b->GetComponent<Rigidbody>()->Position().Flattened(), spot.Flattened()),
                      2 * r - 1e-3f)
                << b->Name();
        }
}

struct SnookerVersusComputer : VersusComputer {
    SnookerVersusComputer() { game = GameType::Snooker; }
};

// After a foul that leaves the cue ball in hand, the computer puts it down inside the D on a free spot.
TEST_F(SnookerVersusComputer, ComputerPlacesTheCueBallInHandInsideTheD) {
    ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    gm->Players()->PassTurn();
    ASSERT_FALSE(gm->Players()->IsItMyTurn());
    gm->Turns().StartSnookerReposition();
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return agent->IsRepositioning(); }, 600));
    ASSERT_TRUE(StepUntil(
        [&] { return !agent->IsRepositioning() && gm->CueBall()->BallScript()->State() == BallState::OnTable; }, 20000))
        << "the ball in hand never ended";
    const V2SnookerReposition* d = gm->SnookerReposition();
    ASSERT_NE(d, nullptr);
    const Vector3 spot = gm->CueBall()->GetComponent<Rigidbody>()->Position();
    const Vector3 pivot = d->StartPivotPos();
    // Circle and line together make the D: within PivotRadius of the pivot and on its lower-x
    // side. The circle alone would also accept the half beyond the baulk line.
    EXPECT_LT(Vector3::Distance(spot.Flattened(), pivot.Flattened()), d->PivotRadius) << "outside the D's circle";
    EXPECT_LE(spot.x, pivot.x) << "on the far side of the baulk line";
    const float r = gm->CueBall()->GetRadius();
    for (const auto& b : gm->Balls())
        if (!b->GetComponent<V2Ball>()->IsCueBall() && b->GetComponent<V2Ball>()->State() == BallState::OnTable) {
            EXPECT_GE(Vector3::Distance(b->GetComponent<Rigidbody>()->Position().Flattened(), spot.Flattened()),
                      2 * r - 1e-3f)
                << b->Name();
        }
}

TEST(KorvelAgentBuilderTest, GameTypeWithoutAnAgentBuildsNone) {
    Testing::RealTableMatch match;
    GameObject* container = GameObject::Create("Container");
    const KorvelAgentBuilder builder;
    EXPECT_EQ(builder.BuildKorvelAgent(GameType::PowerSnooker, AgentDifficultyType::Medium, *container, nullptr, false),
              nullptr);
    // Refusing the game must also leave no agent component on the container.
    EXPECT_EQ(container->GetComponent<KorvelAgent>(), nullptr);
}

// The computer against itself from the break to game over, its ball in hand included; one game and seed a
// test, so they run side by side.
struct PocketComputerAgainstComputer : ::testing::TestWithParam<std::pair<GameType, std::uint64_t>> {};

TEST_P(PocketComputerAgainstComputer, PlaysToGameOver) {
    const auto [game, seed] = GetParam();
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::VersusAI;
    options.TheGameType = game;
    options.AiVsAi = true;
    options.Seed = seed;
    EXPECT_EQ(LocalMatchLauncher::RunHeadless(options, 0), 0);
    // The flag is static and would carry over into later tests of the same process, so it is put
    // back to false.
    WebApiConnection::IsOfflineModeEnabled = false;
}

INSTANTIATE_TEST_SUITE_P(EveryPocketGame, PocketComputerAgainstComputer,
                         ::testing::Values(std::pair{GameType::EightBall, std::uint64_t{1}},
                                           std::pair{GameType::EightBall, std::uint64_t{5}},
                                           std::pair{GameType::NineBall, std::uint64_t{2}},
                                           std::pair{GameType::Snooker, std::uint64_t{1}}),
                         [](const auto& info) {
                             // Test names within a suite have to be unique, and two entries are
                             // eight ball, so the seed is part of the name.
                             return std::string(EnumName(info.param.first)) + "Seed" +
                                    std::to_string(info.param.second);
                         });

} // namespace
} // namespace Quendra
