// CPU time of one decision of the computer on a real match scene: the pocket-game decision (ball search,
// pocket search, ordering) on the full eight-ball rack, and the three-cushion scan (six presets, 1440
// directions each in the classic search and 5760 in the wide one, then its paths tried on a scratch copy of
// the table) from the opening position.
#include <benchmark/benchmark.h>

#include "bench_settings.h"
#include "content/match/local_match_launcher.h"
#include "match/v2_match_view.h"
#include "opponents/eight_ball_agent.h"
#include "opponents/three_cushion_agent.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace {

// A versus-computer match of the game type on its own engine, once its balls stand on the table.
struct BenchMatch {
    Quendra::Bench::SharedSettings settings;
    Quendra::Engine engine{Quendra::EngineSettings{Quendra::PhysicsSettings::kFixedStep, 8, 1.0f}};
    Quendra::EngineScope current{engine};
    Quendra::PhysicsScene physics{engine};
    Quendra::V2MatchView* gm = nullptr;

    explicit BenchMatch(QuendraService::GameType game) {
        using namespace Quendra;
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::VersusAI;
        options.TheGameType = game;
        LocalMatchLauncher::Launch(options);
        for (int i = 0; i < 2000 && !(gm && gm->IsStarted() && gm->CueBall()); ++i) {
            engine.Step(PhysicsSettings::kFixedStep);
            const GameObject* o = GameObject::Find("V2KorvelGameManager");
            gm = o ? o->GetComponent<V2MatchView>() : nullptr;
        }
    }
};

void BM_PocketAgentDecisionOnFullRack(benchmark::State& state) {
    using namespace Quendra;
    BenchMatch match(QuendraService::GameType::EightBall);
    auto* agent = match.gm ? dynamic_cast<PocketAgent*>(match.gm->Agent()) : nullptr;
    if (!agent) {
        state.SkipWithError("no computer opponent in the match");
        return;
    }
    std::size_t targets = 0;
    for (auto _ : state) {
        agent->GenerateShot();
        targets = agent->LastGeneratedShot.Targets.size();
        benchmark::DoNotOptimize(targets);
    }
    state.counters["targets"] = static_cast<double>(targets);
}
BENCHMARK(BM_PocketAgentDecisionOnFullRack)->Unit(benchmark::kMillisecond);

// wide 0: the classic search (quarter-degree steps, casts through the world), 1: the wide one; white 0: the
// yellow ball's opening shot, 1: the white ball's; every_path 1: the scan goes on after a path of cost 0 (the
// time of the whole search).
void BM_ThreeCushionScan(benchmark::State& state) {
    using namespace Quendra;
    ThreeCushionAgent::DefaultSearch = state.range(0) == 0 ? ThreeCushionSearch::Classic : ThreeCushionSearch::Wide;
    BenchMatch match(QuendraService::GameType::ThreeCushion);
    for (int i = 0; i < 200; ++i) match.engine.Step(PhysicsSettings::kFixedStep);
    auto* agent = match.gm ? dynamic_cast<ThreeCushionAgent*>(match.gm->Agent()) : nullptr;
    if (!agent) {
        state.SkipWithError("no three-cushion opponent in the match");
        return;
    }
    agent->AgentCueBall = state.range(1) == 0 ? agent->YellowBall : agent->WhiteBall;
    const bool everyPath = state.range(2) != 0;
    for (auto _ : state) {
        agent->AssignDummyBalls();
        agent->CategorizePositionNow(!everyPath);
        benchmark::DoNotOptimize(agent->CueTarget);
    }
    state.counters["paths"] = agent->PathCount;
    state.counters["candidates"] = agent->PossibleShotCount;
    state.counters["illegal_casts"] = agent->IllegalRaycastCount;
    state.counters["trials"] = agent->TrialCount;
    state.counters["trial_scored"] = agent->TrialScored ? 1 : 0;
}
BENCHMARK(BM_ThreeCushionScan)
    ->ArgNames({"wide", "white", "every_path"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
