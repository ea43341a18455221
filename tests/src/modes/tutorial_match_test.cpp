// The tutorial match of every game type on its real table: only the layout's balls, a miss replayed from
// the same spot, and a scripted shot that makes it; then the judge takes nothing more.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include <algorithm>
#include <cmath>
#include "content/match/local_match_launcher.h"
#include "content/tables/table_layouts.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/tutorial_game_data.h"
#include "modes/tutorial_mode.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra {
namespace {

using QuendraService::GameType;

struct TutorialMatch : ::testing::TestWithParam<GameType>, Testing::RealTableMatch {
    TableLayout layout = TableLayouts::ForGame(GetParam());
    V2MatchView* gm = nullptr;
    TutorialMode* mode = nullptr;

    Testing::AttachedInput input{engine};
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
    Vector3 At(int id) const {
        for (const auto& b : gm->Balls())
            if (b->GetComponent<V2Ball>()->ID == id) return b->GetComponent<Rigidbody>()->Position();
        return {};
    }
    std::vector<int> OnTable() const {
        std::vector<int> ids;
        for (const auto& b : gm->Balls())
            if (const V2Ball* ball = b->GetComponent<V2Ball>(); ball->State() == BallState::OnTable)
                ids.push_back(ball->ID);
        return ids;
    }
    bool ReadyToShoot() { return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->States()->CurrentState() == 1; }
    bool Done() const { return mode->Judge()->TutorialSuccess(); }
    void Shoot(Vector3 direction, float power) {
        gm->Commands().HitCueBall(
            QuendraNetwork::HitBallData(direction.Normalized(), {}, gm->CueBall()->MaxPower() * power));
        ASSERT_TRUE(StepUntil([&] { return !ReadyToShoot(); }, 60)) << "the shot starts";
        ASSERT_TRUE(StepUntil([&] { return Done() || ReadyToShoot(); }, 12000));
        Step(10);
    }
    // The ghost-ball pot of the one object ball into the pocket that needs the smallest cut.
    void Pot(int id) {
        const Vector3 cue = At(0), ball = At(id);
        float bestCut = 10;
        Vector3 aim;
        for (const TablePocket& pocket : layout.Pockets) {
            const Vector3 u = Flat(pocket.Position - ball).Normalized();
            const Vector3 v = Flat(ball - u * (2 * layout.BallRadius) - cue);
            const float cut = std::acos(std::clamp(Vector3::Dot(v.Normalized(), u), -1.0f, 1.0f));
            if (std::fabs(pocket.Position.x) < 1 && std::fabs(u.z) < 0.6f) continue;
            if (cut < bestCut) bestCut = cut, aim = v;
        }
        Shoot(aim, 0.45f);
    }
    void Launch() {
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::Tutorial;
        options.TheGameType = GetParam();
        LocalMatchLauncher::Launch(options);
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = go->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        mode = gm->Table()->GetComponentInChildren<TutorialMode>();
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
        Step(10);
    }
    void ExpectLayout(const TutorialGameData::Layout& balls) {
        std::vector<int> expected;
        for (const auto& [id, p] : balls) {
            expected.push_back(id);
            EXPECT_LT(Vector3::Distance(Flat(At(id)), Flat(p.ToVector3())), 0.05f) << "ball " << id;
        }
        EXPECT_EQ(OnTable(), expected);
    }
};

TEST_P(TutorialMatch, AMissIsReplayedAndTheScriptedShotEndsTheTutorial) {
    Launch();
    const GameType game = GetParam();
    ExpectLayout(TutorialGameData::LayoutOf(game));
    // A soft shot straight away from the object balls is a miss.
    Shoot(Flat(At(0) - At(game == GameType::Snooker ? 1 : TutorialGameData::LayoutOf(game).rbegin()->first)), 0.1f);
    ASSERT_FALSE(Done());
    ExpectLayout(TutorialGameData::LayoutOf(game));
    ASSERT_TRUE(gm->Interface().Get());
    EXPECT_TRUE(gm->Interface().Get()->Practice.ReplayPressed()) << "the miss is replayed through the interface";
    if (game == GameType::Carom || game == GameType::ThreeCushion) {
        // The player's way: try directions until the white touches both balls (three-cushion: after three
        // cushions); every miss starts again from the layout.
        for (int tenths = 0; tenths < 3600 && !Done(); tenths += 5) {
            const float a = static_cast<float>(tenths) * 3.14159265f / 1800.0f;
            Shoot({std::cos(a), 0, std::sin(a)}, game == GameType::Carom ? 0.35f : 0.8f);
            if (!Done()) ExpectLayout(TutorialGameData::LayoutOf(game));
        }
    } else if (game == GameType::Snooker) {
        Pot(1);
        ASSERT_FALSE(Done()) << "snooker takes two shots";
        ExpectLayout(TutorialGameData::SnookerBallPositionsSecondStep);
        Pot(16);
    } else Pot(8);
    ASSERT_TRUE(Done());
    EXPECT_FALSE(mode->CompleteTutorialInfoText.empty());
    EXPECT_EQ(mode->CompleteTutorialInfoText.find("ID_"), std::string::npos);
}

// On a slow machine the layout may come in the very frame in which the settling table first comes to
// rest: that first rest must not take the balls back to the rack. The balls are held just short of their
// first rest (asleep after each physics step, awake again before the next) until the layout is given.
TEST_P(TutorialMatch, ALayoutGivenAsTheTableFirstRestsIsKept) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::Tutorial;
    options.TheGameType = GetParam();
    LocalMatchLauncher::Launch(options);
    const auto bodies = [] {
        std::vector<Rigidbody*> held;
        const GameObject* go = GameObject::Find("V2KorvelGameManager");
        if (const V2MatchView* m = go ? go->GetComponent<V2MatchView>() : nullptr)
            for (const auto& b : m->Balls()) held.push_back(b->GetComponent<Rigidbody>());
        return held;
    };
    const auto laidOut = [] {
        const GameObject* go = GameObject::Find("V2KorvelGameManager");
        const V2MatchView* m = go ? go->GetComponent<V2MatchView>() : nullptr;
        return m && m->States() && m->States()->CurrentState() == 1;
    };
    EventConnection wake = engine.FixedStepStartHook.Add([&] {
        if (!laidOut())
            for (Rigidbody* body : bodies()) body->WakeUp();
    });
    EventConnection sleep = engine.PhysicsStepHook.Add([&](float) {
        if (!laidOut())
            for (Rigidbody* body : bodies()) body->Sleep();
    });
    ASSERT_TRUE(StepUntil(laidOut, 600));
    wake.Disconnect();
    sleep.Disconnect();
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    gm = go->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
    Step(60);
    ExpectLayout(TutorialGameData::LayoutOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialMatch,
                         ::testing::Values(GameType::EightBall, GameType::NineBall, GameType::Snooker, GameType::Carom,
                                           GameType::ThreeCushion),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace Quendra
