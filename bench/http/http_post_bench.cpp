// Round trips of the HTTP client against the web test peer on 127.0.0.1: one post at a time, and a burst
// of posts in flight together, each polled to completion as the frame would.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/http/http_client.h"
#include "tests/peers/web_peer/web_peer.h"

namespace {

using Quendra::HttpClient;
using Quendra::HttpOperation;
using Quendra::HttpRequest;

// The peer both benchmarks post to, with the address of its result route; none (and the benchmark
// skipped) when it cannot start.
std::unique_ptr<Quendra::WebPeer> StartPeer(benchmark::State& state, std::string& url) {
    auto peer = Quendra::WebPeer::Start();
    if (!peer.IsOk()) {
        state.SkipWithError("the web peer did not start");
        return nullptr;
    }
    auto p = std::move(peer.Value());
    p->Script("api/user/result", {200, R"({"Status":1,"Data":{"Win":true}})"});
    url = p->BaseUrl() + "api/user/result";
    return p;
}

void BM_PostRoundTrip(benchmark::State& state) {
    std::string url;
    const auto peer = StartPeer(state, url);
    if (!peer) return;
    HttpClient http;
    const std::string body(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        auto op = http.Send(HttpRequest::Post(url, body));
        while (!op->IsDone()) http.Poll();
        benchmark::DoNotOptimize(op->Response().StatusCode);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PostRoundTrip)->Arg(256)->Arg(64 * 1024)->UseRealTime();

void BM_PostBurst(benchmark::State& state) {
    std::string url;
    const auto peer = StartPeer(state, url);
    if (!peer) return;
    HttpClient http;
    const int burst = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::shared_ptr<HttpOperation>> ops;
        for (int i = 0; i < burst; ++i) ops.push_back(http.Send(HttpRequest::Post(url, "{}")));
        while (http.PendingCount() > 0) http.Poll();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * burst);
}
BENCHMARK(BM_PostBurst)->Arg(16)->UseRealTime();

} // namespace
