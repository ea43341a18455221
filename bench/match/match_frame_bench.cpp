// The whole match scene in the window (run under scripts/with-display.sh: Xvfb and Mesa's software GL):
// frames per second unpaced, our own main-thread CPU per frame (engine, physics, interface and our draw
// lists, without the GL driver's work in the draw and swap), and the process's CPU while a player looks at
// the table with the frame pacing on.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <chrono>
#include <ctime>
#include <memory>
#include "content/match/local_match_launcher.h"
#include "content/match/windowed_match.h"
#include "platform/engine/quality_settings.h"
#include "platform/render/render_system.h"

using namespace Quendra;

namespace {

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double ProcessCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

std::unique_ptr<WindowedMatch> OpenMatch(benchmark::State& state) {
    WindowSettings settings;
    settings.VSync = false;
    auto match = WindowedMatch::Open(LocalMatchLauncher::Options{}, settings);
    if (!match) {
        state.SkipWithError(match.Error().c_str());
        return nullptr;
    }
    // The scene loads and settles outside the timing.
    for (int i = 0; i < 120; ++i) match.Value()->GetEngine().RunFrame();
    return std::move(match.Value());
}

void BM_MatchFrame(benchmark::State& state) {
    auto match = OpenMatch(state);
    if (!match) return;
    Window& window = match->GetWindow();
    double own = 0, draw = 0;
    for (auto _ : state) {
        const double start = ThreadCpu();
        match->GetEngine().RunFrame();
        const double frame = ThreadCpu() - start;
        own += frame - window.LastDrawCpuSeconds() + window.Renderer().LastSceneCpuSeconds();
        draw += window.LastDrawCpuSeconds() - window.Renderer().LastSceneCpuSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["own_cpu_ms"] = own * 1e3 / n;
    state.counters["gl_cpu_ms"] = draw * 1e3 / n;
}

// Paced frames for `seconds`, as the game's loop runs them; the frame rate they reached.
double RunPaced(WindowedMatch& match, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        match.GetEngine().RunFrame();
        match.GetWindow().PaceFrame();
        ++frames;
    }
    return frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Three seconds at the table as the game runs it (paced), once straight after the match opens and once
// after the frame-rate regulator has measured and settled (about 12 s); the figures are the process's
// cores in use (the software renderer's threads included).
void BM_IdleAtTable(benchmark::State& state) {
    auto match = OpenMatch(state);
    if (!match) return;
    for (auto _ : state) {
        double cpu = ProcessCpu();
        auto start = std::chrono::steady_clock::now();
        state.counters["paced_fps"] = RunPaced(*match, 3.0);
        state.counters["process_cores"] =
            (ProcessCpu() - cpu) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RunPaced(*match, 11.0);
        cpu = ProcessCpu();
        start = std::chrono::steady_clock::now();
        state.counters["regulated_fps"] = RunPaced(*match, 3.0);
        state.counters["regulated_cores"] =
            (ProcessCpu() - cpu) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["vsync_count"] = QualitySettings::VSyncCount();
        state.counters["target_fps"] = QualitySettings::TargetFrameRate();
    }
}

} // namespace

BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_IdleAtTable)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
