// The frame driver's own cost per frame: 1,000 active behaviours with trivial callbacks and 1,000 routines
// each waiting one frame at a time, stepped at 60 frames per second with a 0.02 s fixed step.
#include <benchmark/benchmark.h>
#include <string>
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace {

class Idle : public Quendra::Behaviour {
public:
    int updates = 0;

protected:
    void FixedUpdate() override { ++updates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
};

Quendra::Routine Spin(int* ticks) {
    for (;;) {
        co_await Quendra::Wait::NextFrame();
        ++*ticks;
    }
}

void BM_FrameDriver(benchmark::State& state) {
    const int behaviours = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Quendra::Engine engine;
    Quendra::EngineScope engineCurrent{engine};
    int ticks = 0;
    for (int i = 0; i < behaviours; ++i) {
        auto* idle = Quendra::GameObject::Create("Idle" + std::to_string(i))->AddComponent<Idle>();
        if (i < routines) idle->StartCoroutine(Spin(&ticks));
    }
    engine.Step(1.0 / 60.0); // Start calls out of the way
    for (auto _ : state) engine.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(ticks);
    state.counters["routines"] = static_cast<double>(engine.RoutineCount());
}

BENCHMARK(BM_FrameDriver)->Args({1000, 1000})->Args({1000, 0})->Args({0, 0})->Unit(benchmark::kMicrosecond);

} // namespace
