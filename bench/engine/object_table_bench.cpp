// The object table's cost: making and destroying objects (a game object with a behaviour each, the table's
// registration included), and resolving references to live and to destroyed objects in a shuffled order.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <random>
#include <vector>
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace {

class Plain : public Quendra::Behaviour {};

// Each pass makes all `count` objects before it destroys the first, so the table holds the full
// number at its peak.
void BM_ObjectCreateDestroy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Quendra::Engine engine;
    Quendra::EngineScope engineCurrent{engine};
    // Sized before the timed loop, so the vector's own allocation is not measured.
    std::vector<Quendra::GameObject*> made(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            made[static_cast<std::size_t>(i)] = Quendra::GameObject::Create("Made");
            made[static_cast<std::size_t>(i)]->AddComponent<Plain>();
        }
        for (Quendra::GameObject* go : made) Quendra::Object::Destroy(go);
        // The step is inside the timed loop, so whatever a frame does after the Destroy calls
        // counts towards the cost per object.
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// `stale`: the objects are destroyed first, so every reference misses.
void ResolveRefs(benchmark::State& state, bool stale) {
    const int count = static_cast<int>(state.range(0));
    Quendra::Engine engine;
    Quendra::EngineScope engineCurrent{engine};
    std::vector<Quendra::Ref<Plain>> refs;
    refs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) refs.emplace_back(Quendra::GameObject::Create("Held")->AddComponent<Plain>());
    // The fixed seed gives the same order in every run, so results can be compared; shuffling
    // keeps the lookups from following creation order.
    std::shuffle(refs.begin(), refs.end(), std::mt19937(7));
    if (stale) {
        // Each reference names a component on a game object of its own, so destroying one leaves
        // the later references in the loop still resolvable.
        for (const auto& ref : refs) Quendra::Object::DestroyImmediate(ref->GetGameObject());
        engine.Step(1.0 / 60.0);
    }
    std::size_t found = 0;
    for (auto _ : state) {
        // Adds 1 per hit: 100 live references add 100 a pass, stale ones add nothing. Handing the
        // sum to DoNotOptimize keeps the lookups from being dropped.
        for (const auto& ref : refs) found += ref.Get() != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RefResolveLive(benchmark::State& state) { ResolveRefs(state, false); }
void BM_RefResolveStale(benchmark::State& state) { ResolveRefs(state, true); }

BENCHMARK(BM_ObjectCreateDestroy)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefResolveLive)->Arg(100)->Arg(10000);
BENCHMARK(BM_RefResolveStale)->Arg(10000);

} // namespace
