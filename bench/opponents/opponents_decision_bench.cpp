// CPU time of one pocket-game decision of the computer (ball search, pocket search, ordering) on the
// full eight-ball rack of a real match scene.
#include <benchmark/benchmark.h>

#include "content/match/local_match_launcher.h"
#include "match/v2_korvel_game_manager.h"
#include "opponents/eight_ball_agent.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace {

void BM_PocketAgentDecisionOnFullRack(benchmark::State& state) {
    using namespace Quendra;
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep, 8, 1.0f}};
    EngineScope current{engine};
    PhysicsScene physics{engine};
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::VersusAI;
    LocalMatchLauncher::Launch(options);
    V2KorvelGameManager* gm = nullptr;
    for (int i = 0; i < 2000 && !(gm && gm->IsGameStarted && gm->WhiteBall); ++i) {
        engine.Step(PhysicsSettings::kFixedStep);
        const GameObject* o = GameObject::Find("V2KorvelGameManager");
        gm = o ? o->GetComponent<V2KorvelGameManager>() : nullptr;
    }
    auto* agent = gm ? dynamic_cast<PocketAgent*>(gm->Agent()) : nullptr;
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

} // namespace

BENCHMARK_MAIN();
