// Computer against computer three-cushion games, played once with the classic search and once with the wide
// one: points per inning and the mean CPU time of a decision side by side. The computer plays the same game from
// the same opening whatever the seed, so each seed first moves the three balls of the opening by up to 3 cm
// (the same for both searches). QUENDRA_GAMES sets the number of games (100), QUENDRA_FIRST_SEED the first
// seed (1), so that several processes can share the seeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "bench_settings.h"
#include "content/match/local_match_launcher.h"
#include "match/v2_carom_rules.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "opponents/three_cushion_agent.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "web/web_api_connection.h"

namespace {

using namespace Quendra;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const long n = text ? std::strtol(text, nullptr, 10) : fallback;
    return n > 0 && n <= 100000 ? static_cast<int>(n) : fallback;
}

struct Tally {
    int Games = 0, Finished = 0, Points = 0, Innings = 0, Decisions = 0;
    double DecisionSeconds = 0.0;
    double MeanDecisionMs() const { return Decisions > 0 ? 1e3 * DecisionSeconds / Decisions : 0.0; }
    double PointsPerInning() const { return Innings > 0 ? static_cast<double>(Points) / Innings : 0.0; }
};

// One game to its end (or the launcher's shot limit); adds its points, innings and decisions.
void PlayGame(std::uint64_t seed, Tally& tally) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::VersusAI;
    options.TheGameType = QuendraService::GameType::ThreeCushion;
    options.AiVsAi = true;
    options.Seed = seed;
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope current{engine};
    PhysicsScene physics{engine};
    LocalMatchLauncher::Launch(options);
    V2MatchView* gm = nullptr;
    for (int i = 0; i < 2000 && !(gm && gm->IsStarted() && gm->CueBall()); ++i) {
        engine.Step(PhysicsSettings::kFixedStep);
        const GameObject* o = GameObject::Find("V2KorvelGameManager");
        gm = o ? o->GetComponent<V2MatchView>() : nullptr;
    }
    ++tally.Games;
    if (!gm) return;
    int innings = 1;
    EventConnection countInnings;
    if (auto* carom = dynamic_cast<V2CaromRules*>(gm->Rules()))
        countInnings = carom->OnTurnPassed.Add([&innings] { ++innings; });
    Random shift(seed);
    for (const auto& ball : gm->Balls())
        if (ball) {
            Transform* t = ball->GetTransform();
            t->SetPosition(t->Position() + Vector3{shift.Range(-0.3f, 0.3f), 0.0f, shift.Range(-0.3f, 0.3f)});
        }
    const int result = LocalMatchLauncher::PlayVersusComputer(engine, options);
    if (result == 0) ++tally.Finished;
    for (const ThreeCushionAgent* agent : Object::FindObjectsOfType<ThreeCushionAgent>()) {
        tally.Decisions += agent->DecisionCount;
        tally.DecisionSeconds += agent->DecisionCpuTotal;
    }
    if (gm->Players()) tally.Points += gm->Players()->ThisPlayer()->Points + gm->Players()->OtherPlayer()->Points;
    tally.Innings += innings;
    WebApiConnection::IsOfflineModeEnabled = false;
}

void BM_ThreeCushionGames(benchmark::State& state) {
    const Bench::SharedSettings settings;
    const int games = EnvInt("QUENDRA_GAMES", 100), first = EnvInt("QUENDRA_FIRST_SEED", 1);
    for (auto _ : state) {
        Tally tallies[2];
        for (int search = 0; search < 2; ++search) {
            ThreeCushionAgent::DefaultSearch = search == 0 ? ThreeCushionSearch::Classic : ThreeCushionSearch::Wide;
            for (int g = 0; g < games; ++g) PlayGame(static_cast<std::uint64_t>(first + g), tallies[search]);
        }
        ThreeCushionAgent::DefaultSearch = ThreeCushionSearch::Wide;
        std::fprintf(stderr, "three-cushion, %d games from seed %d    classic        wide\n", games, first);
        const auto row = [&](const char* what, double a, double b) {
            std::fprintf(stderr, "  %-26s %10.3f %10.3f\n", what, a, b);
        };
        row("games finished", tallies[0].Finished, tallies[1].Finished);
        row("points", tallies[0].Points, tallies[1].Points);
        row("innings", tallies[0].Innings, tallies[1].Innings);
        row("points per inning", tallies[0].PointsPerInning(), tallies[1].PointsPerInning());
        row("decisions", tallies[0].Decisions, tallies[1].Decisions);
        row("mean decision CPU ms", tallies[0].MeanDecisionMs(), tallies[1].MeanDecisionMs());
        for (int search = 0; search < 2; ++search) {
            const std::string prefix = search == 0 ? "classic_" : "wide_";
            state.counters[prefix + "points_per_inning"] = tallies[search].PointsPerInning();
            state.counters[prefix + "decision_ms"] = tallies[search].MeanDecisionMs();
        }
    }
}
BENCHMARK(BM_ThreeCushionGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
