// What a hostile reply to a web post costs the game: the longest frame and the mean frame while the post is
// in flight (the frame does nothing else, so this is the HTTP work the frame carries), and the peak of the
// process's own allocations above where it started. The scripted peer runs in a child process so its
// buffers are not counted. Figures, never pass/fail.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include "platform/core/console.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace {

std::atomic<std::int64_t> gCurrent{0};
std::atomic<std::int64_t> gPeak{0};

void Count(std::int64_t bytes) {
    const std::int64_t now = gCurrent.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t peak = gPeak.load(std::memory_order_relaxed);
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
}

} // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    Count(static_cast<std::int64_t>(malloc_usable_size(p)));
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    Count(-static_cast<std::int64_t>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using Quendra::WebPeer;
using Stream = WebPeer::Reply::Stream;
using namespace std::chrono_literals;

constexpr std::size_t kMB = 1024 * 1024;

// The port of the peer process, started once; 0 when it could not start.
int PeerPort() {
    static const int port = [] {
        int fds[2];
        if (pipe(fds) != 0) return 0;
        const pid_t child = fork();
        if (child < 0) return 0;
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            auto started = WebPeer::Start();
            int p = started ? started.Value()->Port() : 0;
            if (started) {
                WebPeer& peer = *started.Value();
                peer.Script("api/large", {200, std::string(50 * kMB, 'x')});
                peer.Script("api/garbage", {200, "{\"Token\":\"t\",\"Data\":[" + std::string(15 * kMB, '1')});
                peer.Script("api/endless", {200, "", "application/json", 0ms, Stream::Endless});
                peer.Script("api/bomb", {200, "", "application/json", 0ms, Stream::GzipBomb, 128 * kMB});
                peer.Script("api/drip", {200, std::string(200, ' '), "application/json", 2ms, Stream::Drip});
            }
            (void)!write(fds[1], &p, sizeof(p));
            close(fds[1]);
            for (;;) pause();
        }
        close(fds[1]);
        int p = 0;
        (void)!read(fds[0], &p, sizeof(p));
        close(fds[0]);
        return p;
    }();
    return port;
}

const char* kRoutes[] = {"large", "garbage", "endless", "bomb", "drip"};

void BM_HostileReply(benchmark::State& state) {
    const int port = PeerPort();
    if (port == 0) {
        state.SkipWithError("the web peer did not start");
        return;
    }
    const std::string route = kRoutes[state.range(0)];
    state.SetLabel(route);
    // The lines go nowhere: only building them counts.
    const auto console = Quendra::Console::SetSink([](Quendra::Console::Level, std::string_view) {});
    Quendra::Engine engine;
    auto* web = Quendra::GameObject::Create("WebConnection")->AddComponent<Quendra::WebApiConnection>();
    web->ApiHost = "http://127.0.0.1:" + std::to_string(port) + "/api/";
    double worstMs = 0.0, totalMs = 0.0, peakMB = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::int64_t start = gCurrent.load();
        gPeak.store(start);
        bool done = false;
        web->PostData(route, "{}", [&](const Quendra::ResponseResult&) { done = true; });
        while (!done) {
            const auto t0 = std::chrono::steady_clock::now();
            engine.Step(1.0 / 60.0);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            ++frames;
            std::this_thread::sleep_for(1ms); // the rest of a frame
        }
        peakMB = std::max(peakMB, static_cast<double>(gPeak.load() - start) / static_cast<double>(kMB));
    }
    state.counters["frame_max_ms"] = worstMs;
    state.counters["frame_mean_ms"] = frames ? totalMs / static_cast<double>(frames) : 0.0;
    state.counters["peak_MB"] = peakMB;
    Quendra::Console::SetSink(console);
}
BENCHMARK(BM_HostileReply)->DenseRange(0, 4)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
