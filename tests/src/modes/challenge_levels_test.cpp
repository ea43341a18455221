// Every built-in challenge level played in a real challenge match on its table with a scripted shot
// sequence (aimed from where the balls lie), step after step as the player goes on: each is won.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "content/challenges/built_in_challenges.h"
#include "content/match/local_match_launcher.h"
#include "content/tables/table_layouts.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "match/v2_instantiator.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "modes/challenge_manager.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/hit_ball_data.h"
#include "table/synchronized_collision_marker.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using UI::ChallengeStepOutcome;

// A shot: direction on the cloth and the share of the cue's full power.
struct Shot {
    Vector3 Direction;
    float Power = 0.5f;
    Vector3 Spin;
};

// The scripted sequences a level is tried with, as a player retries: the pace of every pot (power at
// the start and per unit of travel) and the draw that keeps the cue ball out of the pocket.
struct Pace {
    float Base, PerUnit, Draw;
};
constexpr Pace kPaces[] = {{0.2f, 0.008f, -0.4f},
                           {0.22f, 0.009f, -0.4f},
                           {0.18f, 0.007f, -0.6f},
                           {0.25f, 0.01f, -0.3f},
                           {0.3f, 0.012f, -0.5f}};
constexpr size_t kAttempts = std::size(kPaces);
// Three-cushion: the white's direction (degrees from +x towards +z, at 0.6 of full power) that goes
// round three cushions into the other two balls, one list per built-in level.
constexpr float kThreeCushionAngles[][kAttempts] = {
    {133.0f, 134.0f, 226.0f, 227.0f, 36.0f},  {31.0f, 32.0f, 37.0f, 8.0f, 50.0f},
    {15.0f, 16.0f, 315.0f, 316.0f, 45.0f},    {22.0f, 32.0f, 67.0f, 85.0f, 152.0f},
    {47.0f, 46.0f, 314.0f, 313.0f, 144.0f},   {329.0f, 328.0f, 323.0f, 352.0f, 310.0f},
    {195.0f, 196.0f, 135.0f, 136.0f, 225.0f}, {158.0f, 148.0f, 113.0f, 95.0f, 28.0f},
    {227.0f, 226.0f, 134.0f, 133.0f, 324.0f}, {211.0f, 212.0f, 217.0f, 188.0f, 230.0f}};
struct ChallengeLevels : ::testing::TestWithParam<GameType>, Testing::RealTableMatch {
    TableLayout layout = TableLayouts::ForGame(GetParam());
    V2MatchView* gm = nullptr;
    ChallengeManager* manager = nullptr;

    Testing::AttachedInput input{engine};
    Vector3 At(int id) const {
        for (const auto& b : gm->Balls())
            if (const V2Ball* ball = b->GetComponent<V2Ball>(); ball->ID == id)
                return b->GetComponent<Rigidbody>()->Position();
        return {};
    }
    std::vector<int> OnTable() const {
        std::vector<int> ids;
        for (const auto& b : gm->Balls())
            if (const V2Ball* ball = b->GetComponent<V2Ball>(); ball->State() == BallState::OnTable && ball->ID != 0)
                ids.push_back(ball->ID);
        return ids;
    }
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
    // Whether a ball of the table other than `skip` lies within two radii of the segment a-b.
    bool Blocked(Vector3 a, Vector3 b, std::initializer_list<int> skip) const {
        const Vector3 ab = Flat(b - a);
        const float len = ab.Magnitude();
        for (int id : OnTable()) {
            if (std::find(skip.begin(), skip.end(), id) != skip.end()) continue;
            const Vector3 p = Flat(At(id) - a);
            const float t = std::clamp(Vector3::Dot(p, ab) / (len * len), 0.0f, 1.0f);
            if ((p - ab * t).Magnitude() < 2.05f * layout.BallRadius) return true;
        }
        return false;
    }
    // Pool and snooker: the easiest clear pot of a ball the judge allows, by the ghost-ball aim.
    std::optional<Shot> PotShot(const Pace& pace) const {
        const float r = layout.BallRadius;
        const Vector3 cue = At(0);
        std::optional<Shot> best;
        float bestCut = std::numeric_limits<float>::max();
        for (int id : OnTable()) {
            if (!manager->Rules()->CanHitBall(id)) continue;
            const Vector3 ball = At(id);
            for (const TablePocket& pocket : layout.Pockets) {
                const Vector3 toPocket = Flat(pocket.Position - ball);
                const Vector3 u = toPocket.Normalized();
                const Vector3 ghost = ball - u * (2 * r);
                const Vector3 v = Flat(ghost - cue);
                const float cut = std::acos(std::clamp(Vector3::Dot(v.Normalized(), u), -1.0f, 1.0f));
                if (cut > 1.2f || Blocked(cue, ghost, {id}) || Blocked(ball, pocket.Position, {id})) continue;
                // Pool side pockets take balls only from the front.
                if (std::fabs(pocket.Position.x) < 1 && std::fabs(u.z) < 0.6f) continue;
                const float score = cut + 0.01f * (v.Magnitude() + toPocket.Magnitude());
                if (score >= bestCut) continue;
                bestCut = score;
                const float travel = v.Magnitude() + toPocket.Magnitude() / std::max(std::cos(cut), 0.3f);
                best =
                    Shot{v.Normalized(), std::clamp(pace.Base + pace.PerUnit * travel, 0.15f, 0.8f), {0, pace.Draw, 0}};
            }
        }
        return best;
    }
    // Carom: the white at the point between the other two.
    Shot CaromShot() const { return {Flat((At(1) + At(2)) * 0.5f - At(0)).Normalized(), 0.35f, {}}; }

    static std::optional<Shot> ThreeCushionShot(size_t level, size_t attempt) {
        if (level >= std::size(kThreeCushionAngles)) return std::nullopt;
        const float a = kThreeCushionAngles[level][attempt] * 3.14159265f / 180.0f;
        return Shot{{std::cos(a), 0, std::sin(a)}, 0.6f, {}};
    }
    // Launches the built-in set of the game type at its first step.
    void Launch() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::SoloChallenge;
        options.TheGameType = GetParam();
        LocalMatchLauncher::Launch(options);
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = go->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        manager = gm->Table()->GetComponentInChildren<ChallengeManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->Rules(), nullptr);
    }
    bool ReadyToShoot() { return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->States()->CurrentState() == 1; }
    bool Decided() const { return manager->Rules()->Outcome() != ChallengeStepOutcome::Playing; }
};

TEST_P(ChallengeLevels, EveryBuiltInLevelCanBeWonWithAScriptedShotSequence) {
    Launch();
    const auto steps = manager->ChallengeGame()->Steps;
    ASSERT_GE(steps.size(), 10u);
    int wins = 0;
    for (size_t level = 0; level < steps.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level > 0) manager->NextStep();
        bool won = false;
        for (size_t attempt = 0; attempt < kAttempts && !won; ++attempt) {
            if (level > 0 || attempt > 0) manager->StartCurrentStep();
            else manager->PlayClicked();
            ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
            // The placed balls land over the next physics steps.
            Step(10);
            ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
            ASSERT_FALSE(Decided());
            ASSERT_TRUE(manager->IsTimerRunning());
            const UI::ChallengeStepData& step = *manager->ChallengeStep();
            ASSERT_EQ(step.StepIndex, static_cast<int>(level));
            for (const auto& [id, p] : step.BallPositions)
                ASSERT_LT(Vector3::Distance(Flat(At(id)), Flat(p.ToVector3())), 0.05f) << "ball " << id << " placed";
            ASSERT_EQ(OnTable().size() + 1, step.BallPositions.size()) << "only the step's balls are on the table";
            for (const auto& b : gm->Balls()) {
                const V2Ball* ball = b->GetComponent<V2Ball>();
                EXPECT_EQ(ball->RenderedBall->GetGameObject()->ActiveSelf(), step.BallPositions.count(ball->ID) > 0)
                    << "ball " << ball->ID << " shown";
            }
            for (int shot = 0; shot < 8 && !Decided(); ++shot) {
                std::optional<Shot> next = GetParam() == GameType::ThreeCushion ? ThreeCushionShot(level, attempt)
                                           : layout.Pockets.empty()             ? std::optional<Shot>(CaromShot())
                                                                                : PotShot(kPaces[attempt]);
                if (!next) break;
                gm->Commands().HitCueBall(
                    QuendraNetwork::HitBallData(next->Direction, next->Spin, gm->CueBall()->MaxPower() * next->Power));
                ASSERT_TRUE(StepUntil([&] { return Decided() || ReadyToShoot(); }, 12000));
            }
            won = manager->Rules()->Outcome() == ChallengeStepOutcome::Success;
            EXPECT_FALSE(manager->IsTimerRunning()) << "the end of a step stops its timer";
            if (getenv("CHDBG")) fprintf(stderr, "level %zu attempt %zu %s\n", level, attempt, won ? "won" : "lost");
        }
        EXPECT_TRUE(won);
        EXPECT_GE(manager->Rules()->Stars(), 1);
        wins += won;
    }
    EXPECT_EQ(wins, static_cast<int>(steps.size()));
    // Offline, each won step's result waits in the queue for the next login.
    EXPECT_EQ(gm->Web()->HttpRequestManager.QueuedChallengeRequests.SavedRequests.size(), steps.size());
}

// The ghost ball is valid exactly on the balls the step lets the cue ball meet first (a snooker step:
// a red first, never a colour), whatever the match's own rules would say.
TEST_P(ChallengeLevels, TheAimLineJudgesTheFirstBallByTheStepsRule) {
    if (GetParam() == GameType::Carom || GetParam() == GameType::ThreeCushion) GTEST_SKIP() << "no object balls";
    Launch();
    V2Cue* cue = gm->CueStick();
    const SynchronizedCollisionMarker* marker = cue->AimHelper()->Marker.Get();
    ASSERT_NE(marker, nullptr);
    int checked = 0, refused = 0;
    const size_t levels = manager->ChallengeGame()->Steps.size();
    // Step by step until a refused ball has been aimed at (a colour in a snooker step).
    for (size_t level = 0; level < levels && refused == 0; ++level) {
        if (level == 0) manager->PlayClicked();
        else {
            manager->NextStep();
            manager->StartCurrentStep();
        }
        ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
        Step(10);
        for (int id : OnTable()) {
            const Vector3 white = At(0);
            if (Blocked(white, At(id), {0, id})) continue;
            const Quaternion rotation = Quaternion::LookRotation(Flat(At(id) - white).Normalized());
            cue->SetCueTransform(white + rotation * Vector3{0, 0, -cue->CueOrbiter()->Distance}, rotation);
            Step(5);
            if (!marker->IsShown()) continue;
            ++checked;
            const bool allowed = manager->Rules()->CanHitBall(id);
            if (!allowed) ++refused;
            EXPECT_EQ(marker->IsValid(), allowed) << "level " << level << ", ball " << id;
        }
        if (GetParam() != GameType::Snooker) break;
    }
    EXPECT_GT(checked, 0);
    if (GetParam() == GameType::Snooker) {
        EXPECT_GT(refused, 0) << "no colour was aimed at";
    }
}

INSTANTIATE_TEST_SUITE_P(EachGame, ChallengeLevels,
                         ::testing::Values(GameType::EightBall, GameType::NineBall, GameType::Snooker, GameType::Carom,
                                           GameType::ThreeCushion),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace Quendra
