// CPU time of whole shots to rest on our simulation, and of one fixed step with a table full of
// moving balls. Each iteration builds a fresh table (as a match does) outside the timed region.
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include "content/tables/table_layouts.h"
#include "content/tables/table_physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"

namespace Quendra {
namespace {

struct Table {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    TableBodies bodies;
    explicit Table(const TableLayout& layout) : bodies(TablePhysics::AddToWorld(*world, layout)) {}
    bool Resting() const {
        for (auto b : bodies.Balls)
            if (!world->IsSleeping(b)) return false;
        return true;
    }
};

// Strikes the cue ball at `speed` m/s along `angle` degrees and steps until every ball sleeps. Reports
// the CPU time per simulated second too, and fails when a step hits the substep cap or travel limit.
void ShotToRest(benchmark::State& state, const TableLayout& layout, float speed, float angle) {
    int steps = 0, substeps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Table t(layout);
        const float a = angle / 57.2957795f;
        t.world->SetVelocity(t.bodies.Balls[0],
                             Vector3{std::cos(a), 0, std::sin(a)} * (speed * PhysicsSettings::kUnitsPerMetre));
        state.ResumeTiming();
        steps = substeps = 0;
        bool limited = false;
        while (!t.Resting() && steps < 60 * 120) {
            const StepReport& report = t.world->Step(PhysicsSettings::kFixedStep);
            limited = report.Limited() || limited;
            substeps += report.Substeps;
            ++steps;
        }
        if (limited) {
            state.SkipWithError("a step hit the substep cap or the travel limit");
            break;
        }
    }
    const double simulated = steps * PhysicsSettings::kFixedStep;
    state.counters["simulated_s"] = simulated;
    state.counters["substeps"] = substeps;
    // CPU seconds per simulated second (printed with an SI prefix: 1.2m is 1.2 ms of CPU per simulated second).
    state.counters["cpu_s_per_sim_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EightBallBreak(benchmark::State& state) { ShotToRest(state, TableLayouts::EightBall(), 7.0f, 0.0f); }
void SnookerBreak(benchmark::State& state) { ShotToRest(state, TableLayouts::Snooker(), 7.0f, 0.0f); }
void CaromShot(benchmark::State& state) { ShotToRest(state, TableLayouts::Carom(), 3.0f, 5.0f); }
// The hardest break the cue gives, on every table.
void FullPowerBreak(benchmark::State& state, TableLayout (*layout)()) {
    ShotToRest(state, layout(), PhysicsSettings::kMaxShotSpeed / PhysicsSettings::kUnitsPerMetre, 0.5f);
}

// One fixed step while all 22 snooker balls move in different directions.
void StepWith22MovingBalls(benchmark::State& state) {
    Table t(TableLayouts::Snooker());
    for (size_t i = 0; i < t.bodies.Balls.size(); ++i) {
        const float a = i * 0.7f;
        t.world->SetPosition(t.bodies.Balls[i], {-15.0f + (i % 11) * 3.0f, 0.2625f, i < 11 ? -4.0f : 4.0f});
        t.world->SetVelocity(t.bodies.Balls[i], Vector3{std::cos(a), 0, std::sin(a)} * 20.0f);
    }
    for (auto _ : state) {
        t.world->Step(PhysicsSettings::kFixedStep);
        state.PauseTiming();
        for (size_t i = 0; i < t.bodies.Balls.size(); ++i)
            if (t.world->GetVelocity(t.bodies.Balls[i]).SqrMagnitude() < 25.0f) {
                const float a = i * 1.3f + 0.5f;
                t.world->SetVelocity(t.bodies.Balls[i], Vector3{std::cos(a), 0, std::sin(a)} * 20.0f);
            }
        state.ResumeTiming();
    }
}

BENCHMARK(EightBallBreak)->Unit(benchmark::kMillisecond);
BENCHMARK(SnookerBreak)->Unit(benchmark::kMillisecond);
// A set number of breaks, for timing the whole process from outside (same work in every run).
BENCHMARK(EightBallBreak)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(SnookerBreak)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(CaromShot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPowerBreak, EightBall, &TableLayouts::EightBall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPowerBreak, NineBall, &TableLayouts::NineBall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPowerBreak, Snooker, &TableLayouts::Snooker)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPowerBreak, Carom, &TableLayouts::Carom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPowerBreak, ThreeCushion, &TableLayouts::ThreeCushion)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWith22MovingBalls)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quendra
