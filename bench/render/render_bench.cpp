// Frame figures of the eight-ball table scene at 1280x720: with the OpenGL backend in a window (run
// under scripts/with-display.sh for Xvfb and Mesa's software renderer) and with the headless backend
// (our own per-frame work alone). Counters: fps, and scene_cpu_us / frame_us per frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "content/visuals/table_showcase.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/render/headless_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"

using namespace Quendra;

namespace {
void Report(benchmark::State& state, double sceneSeconds, double frameSeconds) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["scene_cpu_us"] = sceneSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameSeconds * 1e6 / static_cast<double>(state.iterations());
}

void BM_TableSceneWindow(benchmark::State& state) {
    Engine engine;
    EngineScope engineCurrent{engine};
    WindowSettings settings;
    settings.VSync = false;
    auto window = Window::Open(settings);
    if (!window) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    TableShowcase::Build(QuendraService::GameType::EightBall);
    RenderSystem& rs = window.Value()->Renderer();
    rs.RenderFrame(1280, 720); // uploads happen here, outside the timing
    double scene = 0, frame = 0;
    for (auto _ : state) {
        rs.RenderFrame(1280, 720);
        window.Value()->Present();
        glFinish();
        scene += rs.LastSceneCpuSeconds();
        frame += rs.LastFrameSeconds();
    }
    Report(state, scene, frame);
}
BENCHMARK(BM_TableSceneWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TableSceneHeadless(benchmark::State& state) {
    Engine engine;
    EngineScope engineCurrent{engine};
    RenderSystem rs(std::make_unique<HeadlessBackend>());
    TableShowcase::Build(QuendraService::GameType::EightBall);
    double scene = 0, frame = 0;
    for (auto _ : state) {
        rs.RenderFrame(1280, 720);
        scene += rs.LastSceneCpuSeconds();
        frame += rs.LastFrameSeconds();
    }
    Report(state, scene, frame);
}
BENCHMARK(BM_TableSceneHeadless)->Unit(benchmark::kMicrosecond);
} // namespace
