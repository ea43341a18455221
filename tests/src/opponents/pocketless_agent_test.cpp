#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>
#include <cstdint>
#include "content/match/local_match_launcher.h"
#include "content/tables/table_layouts.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "opponents/carom_agent.h"
#include "opponents/carom_trial_table.h"
#include "opponents/korvel_agent_builder.h"
#include "opponents/three_cushion_agent.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "records/realtime/sync_turn_data.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "tests/src/match/real_table_match.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraNetwork::BallState;
using QuendraNetwork::CaromBallType;
using QuendraService::GameType;
using QuendraService::MatchType;

// A versus-computer match on the carom or three-cushion table, the balls placed by snapshot (ids: white 0,
// yellow 1, red 2; a ball left out goes off the table). The computer plays yellow.
template <class Agent>
struct PocketlessVersusComputer : ::testing::Test, Testing::RealTableMatch {
    V2MatchView* gm = nullptr;
    Agent* agent = nullptr;
    float r = TableLayouts::Carom().BallRadius;

    void Start(GameType game) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::VersusAI;
        options.TheGameType = game;
        LocalMatchLauncher::Launch(options);
        ASSERT_TRUE(StepUntil([&] {
            const GameObject* o = GameObject::Find("V2KorvelGameManager");
            gm = o ? o->GetComponent<V2MatchView>() : nullptr;
            return gm && gm->IsStarted() && gm->CueBall() && gm->AreBallsResting();
        }));
        agent = dynamic_cast<Agent*>(gm->Agent());
        ASSERT_NE(agent, nullptr);
        ASSERT_TRUE(agent->YellowBall && agent->RedBall && agent->WhiteBall);
        agent->CueBall = Ref<V2CueBall>(agent->YellowBall->template GetComponent<V2CueBall>());
    }
    void Place(std::initializer_list<std::pair<int, Vector3>> placed) {
        QuendraNetwork::SyncTurnData data;
        data.CurrentPlayerID = gm->Players()->CurrentPlayer()->PlayerId();
        for (const auto& b : gm->Balls()) {
            const V2Ball* ball = b->GetComponent<V2Ball>();
            const auto at =
                std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.first == ball->ID; });
            data.BallArray.emplace_back(ball->ID, at != placed.end() ? BallState::OnTable : BallState::Pocketed,
                                        at != placed.end() ? at->second : Vector3{}, Quaternion::Identity());
        }
        V2MatchRig::Shots(*gm).ApplySyncTurn(data, false);
        ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120));
        ASSERT_TRUE(StepUntil([&] { return gm->AreBallsResting(); }));
    }
    Vector3 At(float x, float z) const { return {x * r, r, z * r}; }
};

using CaromVersusComputer = PocketlessVersusComputer<CaromAgent>;
using ThreeCushionVersusComputer = PocketlessVersusComputer<ThreeCushionAgent>;

// The shot family follows the angle at the near ball; the near ball is the one strictly nearer, the
// opponent's at equal distance; a direct path found lands the cue ball two radii from the first ball.
TEST_F(CaromVersusComputer, TheTriangleChoosesTheShotAndTheDirectSearchFindsTheSecondBall) {
    Start(GameType::Carom);
    struct Case {
        const char* name;
        Vector3 yellow, white, red;
        CaromBallType near;
        bool simpleTriangle;
    };
    const Case cases[] = {
        // A wide angle at the red, nearest: straight off it to the white.
        {"open triangle", At(-10, 0), At(8, 8), At(0, 2), CaromBallType::Red, true},
        // The three in a line, the red between: no simple triangle, the red blocks the white.
        {"in a line", At(-10, 0), At(10, 0), At(0, 0), CaromBallType::Red, false},
        // White and red at the same distance: the opponent's ball is the near one.
        {"equal distances", At(0, 0), At(12, 0), At(0, 12), CaromBallType::White, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({{0, c.white}, {1, c.yellow}, {2, c.red}});
        agent->AssignBalls();
        agent->AssignTriangleAngles();
        EXPECT_EQ(agent->NearBall->BallType, c.near);
        const bool simple = agent->ab >= agent->SimpleTriangleMinAngle && agent->ab <= agent->SimpleTriangleMaxAngle;
        EXPECT_EQ(simple, c.simpleTriangle) << "ab " << agent->ab;
        if (c.name == std::string("in a line")) {
            EXPECT_FALSE(agent->CanTargetFarBall());
        }
    }

    // The open triangle, analysed in the match's own frames.
    Place({{0, At(8, 8)}, {1, At(-10, 0)}, {2, At(0, 2)}});
    agent->Candidate = SimpleTriangleShotCandidate{};
    agent->GenerateShot();
    Step(60);
    EXPECT_EQ(agent->TableState, CaromTableState::SimpleTriangle);
    ASSERT_LT(agent->Candidate.AngleDifference, 5.0f) << "a direct path to the white";
    EXPECT_NEAR(Vector3::Distance(agent->CueTarget, At(0, 2)), 2 * r, 1e-3f);
}

// Leading by two, or after two points in the inning, the computer spoils its shot; a point missed ends
// the streak.
TEST_F(CaromVersusComputer, MissOnPurposeWhenWellAheadOrOnAStreak) {
    Start(GameType::Carom);
    const auto current = gm->Players()->CurrentPlayer();
    const auto other = gm->Players()->OpponentPlayer();
    const struct {
        int own, opponent, streak;
        bool miss;
    } cases[] = {{6, 4, 0, true}, {5, 4, 0, false}, {5, 4, 2, true}, {5, 4, 1, false}};
    for (const auto& c : cases) {
        current->Points = c.own;
        other->Points = c.opponent;
        agent->ScoreStreak = c.streak;
        agent->GenerateShot();
        EXPECT_EQ(agent->MissOnPurpose, c.miss) << c.own << "-" << c.opponent << " streak " << c.streak;
        agent->StopAllCoroutines();
    }
}

// On the opening table the scan finds valid points, cheapest first, each a path of one object ball and
// three cushions before the other; with no object balls there is none and the cue aims at the fixed point
// with no spin and the last power.
TEST_F(ThreeCushionVersusComputer, TheScanKeepsValidPathsCheapestFirst) {
    Start(GameType::ThreeCushion);
    agent->AgentCueBall = agent->YellowBall;
    agent->AssignDummyBalls();
    agent->CategorizePositionNow();
    ASSERT_FALSE(agent->ShotCandidates.empty());
    EXPECT_EQ(agent->PossibleShotCount, static_cast<int>(agent->ShotCandidates.size()));
    for (std::size_t i = 0; i < agent->ShotCandidates.size(); ++i) {
        const ThreeCushionShotCandidate& c = agent->ShotCandidates[i];
        if (i > 0) {
            EXPECT_LE(agent->ShotCandidates[i - 1].Cost, c.Cost);
        }
        EXPECT_EQ(c.RayOrigins.size(), 5u);
        EXPECT_GE(c.BallCollisionAngle, 35.0f);
        EXPECT_LE(c.BallCollisionAngle, 50.0f);
        EXPECT_EQ(c.BorderVelocityLossValues.size(), 3u) << "three cushions before the second ball";
        EXPECT_FLOAT_EQ(c.Cost, static_cast<float>(3 - c.FirstBallHitIndex) + 10.0f * c.SpinVector.Magnitude());
    }
    // The plan is the first of the model's paths, or a turn of at most a degree off one, that makes the
    // point when it is played on a copy of the real table.
    ASSERT_TRUE(agent->TrialScored) << "the opening table has a point the real table makes";
    EXPECT_GE(agent->TrialCount, 1);
    const Vector3 o = agent->YellowBall->GetTransform()->Position();
    const Vector3 planned = Vector3{agent->CueTarget.x - o.x, 0.0f, agent->CueTarget.z - o.z}.Normalized();
    const auto near = std::find_if(agent->ShotCandidates.begin(), agent->ShotCandidates.end(), [&](const auto& c) {
        const Vector3 d{c.CueTarget.x - o.x, 0.0f, c.CueTarget.z - o.z};
        return Vector3::Angle(d, planned) <= 1.01f && agent->PowerBarCount == static_cast<float>(c.Power) &&
               agent->Spin == c.SpinVector;
    });
    EXPECT_NE(near, agent->ShotCandidates.end());
    ThreeCushionScanPreset preset;
    preset.Power = static_cast<int>(agent->PowerBarCount);
    preset.SpinVector = agent->Spin;
    EXPECT_TRUE(agent->ScoresOnCopy(planned, preset)) << "the same trial again gives the same point";
    const float plannedPower = agent->PowerBarCount;

    // Without object balls no path can score.
    agent->WhiteBall->GetGameObject()->SetActive(false);
    agent->RedBall->GetGameObject()->SetActive(false);
    Step(2);
    agent->CategorizePositionNow();
    EXPECT_TRUE(agent->ShotCandidates.empty());
    EXPECT_EQ(agent->CueTarget, (Vector3{1, 0, 0}));
    EXPECT_EQ(agent->Spin.Magnitude(), 0.0f);
    EXPECT_EQ(agent->PowerBarCount, plannedPower) << "the power of the previous plan";
    EXPECT_EQ(agent->TrialCount, 0);
}

// The wide search follows four times the classic paths; every fourth of its directions is a classic one, and
// its casts in closed form find the classic search's points there too (a cushion's edge may tip a few).
TEST_F(ThreeCushionVersusComputer, TheWideSearchFollowsFourTimesThePathsAndKeepsTheClassicPoints) {
    Start(GameType::ThreeCushion);
    agent->AgentCueBall = agent->YellowBall;
    agent->AssignDummyBalls();
    agent->Search = ThreeCushionSearch::Classic;
    agent->CategorizePositionNow(false);
    const std::vector<ThreeCushionShotCandidate> classic = agent->ShotCandidates;
    const int classicPaths = agent->PathCount;
    EXPECT_EQ(classicPaths, ThreeCushionAgent::PresetCount * ThreeCushionAgent::DirectionCount);
    agent->Search = ThreeCushionSearch::Wide;
    agent->CategorizePositionNow(false);
    EXPECT_EQ(agent->PathCount, 4 * classicPaths);
    EXPECT_GT(agent->ShotCandidates.size(), 2 * classic.size());
    ASSERT_FALSE(classic.empty());
    int kept = 0;
    for (const ThreeCushionShotCandidate& c : classic)
        kept += std::any_of(agent->ShotCandidates.begin(), agent->ShotCandidates.end(), [&](const auto& w) {
            return Vector3::Distance(w.CueTarget, c.CueTarget) < 1e-5f && w.Power == c.Power &&
                   w.SpinVector == c.SpinVector && w.FirstBallHitIndex == c.FirstBallHitIndex;
        });
    EXPECT_GE(kept * 10, static_cast<int>(classic.size()) * 8) << kept << " of " << classic.size();
    EXPECT_TRUE(agent->TrialScored);
    EXPECT_GT(agent->DecisionCpuSeconds, 0.0);
}

// A trial on the scratch table tells the first ball, the second and the cushions between, and the shown
// table, its rules and its clock hear nothing of it.
TEST_F(ThreeCushionVersusComputer, ATrialOnTheScratchTableLeavesTheShownTableAlone) {
    Start(GameType::ThreeCushion);
    agent->AgentCueBall = agent->YellowBall;
    agent->AssignDummyBalls();
    agent->CategorizePositionNow();
    ASSERT_TRUE(agent->TrialScored);
    const V2CueBall& yellow = *agent->YellowBall->GetComponent<V2CueBall>();
    const std::array<const GameObject*, 2> others{agent->RedBall->GetGameObject(), agent->WhiteBall->GetGameObject()};
    std::vector<Vector3> before;
    for (const auto& b : gm->Balls()) before.push_back(b->GetTransform()->Position());
    const float clock = Time::GameTime();
    const Vector3 o = agent->YellowBall->GetTransform()->Position();
    const Vector3 planned = Vector3{agent->CueTarget.x - o.x, 0.0f, agent->CueTarget.z - o.z}.Normalized();
    const CaromTrialTable::Outcome point =
        CaromTrialTable::Play(yellow, others,
                              QuendraNetwork::HitBallData({planned.x, agent->CueStick->VerticalDownForce, planned.z},
                                                          {agent->Spin.x, agent->Spin.y, 0.0f}, agent->GetPower()));
    EXPECT_TRUE(point.ReachedSecond);
    EXPECT_GE(point.Cushions, 3);
    // Straight and softly at the red: the red first, and the white not reached.
    const Vector3 red = agent->RedBall->GetTransform()->Position();
    const CaromTrialTable::Outcome soft =
        CaromTrialTable::Play(yellow, others,
                              QuendraNetwork::HitBallData(Vector3{red.x - o.x, 0.0f, red.z - o.z}.Normalized(), {},
                                                          yellow.MaxPower() * 0.25f));
    EXPECT_EQ(soft.FirstBall, 0);
    EXPECT_FALSE(soft.ReachedSecond);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(gm->Balls()[i]->GetTransform()->Position(), before[i]);
    EXPECT_TRUE(gm->AreBallsResting());
    EXPECT_EQ(Time::GameTime(), clock);
}

// The carom games get their agents; an unknown difficulty plays as medium.
TEST(PocketlessAgentBuilder, CaromGamesGetTheirAgentsAndAnUnknownDifficultyPlaysMedium) {
    Testing::RealTableMatch match;
    GameObject* container = GameObject::Create("Container");
    const KorvelAgentBuilder builder;
    KorvelAgent* carom =
        builder.BuildKorvelAgent(GameType::Carom, static_cast<AgentDifficultyType>(7), *container, nullptr, false);
    ASSERT_NE(dynamic_cast<CaromAgent*>(carom), nullptr);
    EXPECT_EQ(carom->AgentStats.Difficulty, AgentDifficultyType::Medium);
    GameObject* other = GameObject::Create("Other");
    EXPECT_NE(dynamic_cast<ThreeCushionAgent*>(
                  builder.BuildKorvelAgent(GameType::ThreeCushion, AgentDifficultyType::Easy, *other, nullptr, false)),
              nullptr);
}

// The computer against itself, headless, from the break to game over: the exit status and what it printed.
std::pair<int, std::string> ComputerAgainstItself(GameType game, std::uint64_t seed) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = MatchType::VersusAI;
    options.TheGameType = game;
    options.AiVsAi = true;
    options.Seed = seed;
    testing::internal::CaptureStdout();
    const int status = LocalMatchLauncher::RunHeadless(options, 0);
    WebApiConnection::IsOfflineModeEnabled = false;
    return {status, testing::internal::GetCapturedStdout()};
}

// A person's opponent on the carom table plays its turns: the computer against itself to game over.
TEST(ComputerAgainstComputer, CaromPlaysToGameOver) {
    const auto [status, printed] = ComputerAgainstItself(GameType::Carom, 3);
    EXPECT_EQ(status, 0) << printed;
}

// The three-cushion computer draws nothing at random for its shots: a seeded game against itself plays the
// same way each time, in one process after another game as well as alone.
TEST(ComputerAgainstComputer, ASeededThreeCushionGameRepeats) {
    const auto first = ComputerAgainstItself(GameType::ThreeCushion, 11);
    const auto second = ComputerAgainstItself(GameType::ThreeCushion, 11);
    EXPECT_EQ(first.first, 0) << first.second;
    EXPECT_NE(first.second.find("ThreeCushion, seed 11"), std::string::npos) << first.second;
    EXPECT_NE(first.second.find("game over yes"), std::string::npos) << first.second;
    EXPECT_EQ(first.second, second.second);
}

} // namespace
} // namespace Quendra
