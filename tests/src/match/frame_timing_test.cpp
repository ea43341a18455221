// One seeded shot sequence played on the real table at two frame-time patterns: the even frame of the fixed
// step, and a busy process's frames (several steps long, empty, beyond the step cap). The fixed steps carry
// the simulation, so both must leave the same table after every shot, to the bit.
#include <string>
#include <vector>
#include "match/v2_eightball_reposition.h"
#include "match/v2_korvel_player.h"
#include "match/v2_snooker_reposition.h"
#include "platform/json/json_enum_entry.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/sync_turn_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "tests/src/match/game_type_match.h"

#include <gtest/gtest.h>

namespace Quendra {
namespace {

using QuendraService::GameType;

constexpr int kShots = 6;

// Frame lengths in fixed steps: a steady frame, or a loaded machine's uneven ones.
const std::vector<double> kEven{1.0};
const std::vector<double> kBusy{3.7, 1.0, 9.5, 2.0, 0.0, 2.6, 1.0};

struct TableAfterShot {
    int Shooter = 0;
    QuendraNetwork::SyncTurnData Table;
};

class FrameTiming : public ::testing::TestWithParam<GameType> {};

// Plays kShots shots of one seeded hot-seat match, each aimed at the lowest-numbered object ball left, and
// gives the table as it rests after each; the frames take the pattern's lengths in turn.
std::vector<TableAfterShot> PlayShots(GameType game, const std::vector<double>& frames) {
    Testing::RealTableMatch table;
    std::size_t frame = 0;
    const auto step = [&] { table.engine.Step(frames[frame++ % frames.size()] * PhysicsSettings::kFixedStep); };
    const auto stepUntil = [&](auto done) {
        for (int i = 0; i < 20000; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    };
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::Hotseat;
    options.TheGameType = game;
    options.Seed = 11;
    LocalMatchLauncher::Launch(options);
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    V2MatchView* gm = go ? go->GetComponent<V2MatchView>() : nullptr;
    std::vector<TableAfterShot> tables;
    if (!gm || !stepUntil([&] { return gm->IsStarted() && gm->CueBall(); })) {
        ADD_FAILURE() << "the match did not start";
        return tables;
    }
    int placements = 0;
    for (int shot = 0; shot < kShots && !gm->IsOver(); ++shot) {
        const bool ready = stepUntil([&] {
            const V2EightballReposition* rep = gm->PoolReposition();
            const V2SnookerReposition* inD = V2SnookerReposition::Of(*gm);
            return gm->IsOver() || (rep && rep->IsActive()) || (inD && inD->IsActive()) ||
                   (gm->IsAvailableToPlay() && gm->IsCueEnabled());
        });
        if (!ready) {
            ADD_FAILURE() << "shot " << shot << " never came";
            break;
        }
        if (gm->IsOver()) break;
        // Ball in hand: the first free spot of a grid over the area, as alike on both patterns as the table.
        if (V2EightballReposition* rep = gm->PoolReposition(); rep && rep->IsActive()) {
            for (int i = 0; i < 4; ++i) step(); // the cue ball's trip to its parking place
            const Vector3 lo = rep->RepositionBounds.Min(), hi = rep->RepositionBounds.Max();
            bool placed = false;
            for (int cell = 0; cell < 81 && !placed; ++cell)
                placed = rep->TrackFinger({lo.x + (hi.x - lo.x) * ((cell % 9) + 0.5f) / 9.0f, lo.y,
                                           lo.z + (hi.z - lo.z) * ((cell / 9) + 0.5f) / 9.0f},
                                          true);
            if (!placed || ++placements > kShots) {
                ADD_FAILURE() << "the cue ball was not placed";
                break;
            }
            --shot;
            continue;
        }
        if (!gm->IsAvailableToPlay()) break;
        const auto player = gm->Players()->CurrentPlayer();
        V2CueBall* cue = gm->PocketlessGameType() ? player->PlayerCueBall.Get() : gm->CueBall();
        if (!cue) cue = gm->CueBall();
        const V2Ball* target = nullptr;
        for (const auto& b : gm->Balls()) {
            const V2Ball* ball = b->GetComponent<V2Ball>();
            if (ball->IsCueBall() || ball->State() != BallState::OnTable) continue;
            if (!target || ball->ID < target->ID) target = ball;
        }
        if (!target) break;
        const Vector3 from = cue->rigidbody()->Position(), to = target->GetComponent<Rigidbody>()->Position();
        gm->Commands().HitCueBall(QuendraNetwork::HitBallData(Vector3{to.x - from.x, 0, to.z - from.z}.Normalized(), {},
                                                              cue->MaxPower() * 0.55f));
        if (!stepUntil([&] { return !gm->AreBallsResting(); }) || !stepUntil([&] { return gm->AreBallsResting(); })) {
            ADD_FAILURE() << "shot " << shot << " never came to rest";
            break;
        }
        tables.push_back({static_cast<int>(player->PlayerType), gm->GetSyncTurnData()});
    }
    return tables;
}

TEST_P(FrameTiming, OneShotSequenceLeavesTheSameTableAtEveryFrameRate) {
    const auto even = PlayShots(GetParam(), kEven);
    const auto busy = PlayShots(GetParam(), kBusy);
    ASSERT_GE(even.size(), 3u) << "too few shots to compare";
    ASSERT_EQ(even.size(), busy.size());
    for (std::size_t shot = 0; shot < even.size(); ++shot) {
        EXPECT_EQ(even[shot].Shooter, busy[shot].Shooter) << "shot " << shot;
        const auto& a = even[shot].Table.BallArray;
        const auto& b = busy[shot].Table.BallArray;
        ASSERT_EQ(a.size(), b.size()) << "shot " << shot;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].ID, b[i].ID);
            EXPECT_EQ(a[i].State, b[i].State) << "shot " << shot << ", ball " << a[i].ID;
            // Every component compared as a float, not through the tolerant comparisons of the vector types.
            const Vector3 p = a[i].Position, q = b[i].Position;
            EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z)
                << "shot " << shot << ", ball " << a[i].ID << ": " << p.x << "," << p.y << "," << p.z << " / " << q.x
                << "," << q.y << "," << q.z;
            const Quaternion r = a[i].Rotation, t = b[i].Rotation;
            EXPECT_TRUE(r.x == t.x && r.y == t.y && r.z == t.z && r.w == t.w)
                << "shot " << shot << ", ball " << a[i].ID << " turned " << a[i].ToString() << " / " << b[i].ToString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, FrameTiming, ::testing::Values(GameType::EightBall),
                         [](const ::testing::TestParamInfo<GameType>& info) {
                             return std::string(EnumName(info.param));
                         });

} // namespace
} // namespace Quendra
