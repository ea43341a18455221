// The live link's costs: a shot record packed into a frame and back (per second), and one shot's round
// trip from one client through the local game server to the other (median and 99th percentile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include "platform/realtime/realtime_framing.h"
#include "platform/realtime/realtime_peer.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"

namespace {

using namespace Quendra;
using R = V2RealtimeRecords;

// Each iteration takes one shot through the whole path: record to parameter value, message to
// framed bytes, then decode and back to a record. The message is rebuilt inside the loop, so the
// conversion by ToValue is timed along with the framing.
void BM_ShotThroughFraming(benchmark::State& state) {
    R::InitSerializers();
    const QuendraNetwork::HitBallData shot({0.6f, 0.0f, 0.8f}, {0.01f, 0.0f, -0.02f}, 4.25f);
    std::vector<std::uint8_t> frame;
    for (auto _ : state) {
        // clear() keeps the vector's capacity, so later iterations append into memory that is
        // already allocated.
        frame.clear();
        const RealtimeMessage out{RealtimeMessageKind::Operation, 11, {{0, R::ToValue(shot)}}};
        if (!RealtimeFraming::Append(out, frame)) state.SkipWithError("append");
        // Append puts a header of kHeaderBytes before the body, and Decode takes the body alone,
        // so the view starts past the header and is shorter by the same amount.
        auto in = RealtimeFraming::Decode(
            {frame.data() + RealtimeFraming::kHeaderBytes, frame.size() - RealtimeFraming::kHeaderBytes});
        auto back = R::Record<QuendraNetwork::HitBallData>(in.Value().Parameters, 0);
        benchmark::DoNotOptimize(back);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShotThroughFraming);

// Each peer gets its own Recorder as listener, and the counters are what the waits in the round
// trip test for.
struct Recorder : RealtimeListener {
    RealtimePeer Peer{*this, RealtimeProtocol::Tcp};
    int Shots = 0, Auths = 0, Starts = 0;
    void DebugReturn(int, const std::string&) override {}
    void OnOperationResponse(std::uint8_t code, const RealtimeParameters&) override {
        // A comparison adds 0 or 1, so a response with any other code leaves the counters as they
        // were.
        Shots += code == static_cast<std::uint8_t>(V2ClientRpcCode::GetHitBallClient);
        Auths += code == static_cast<std::uint8_t>(V2ClientRpcCode::Auth);
        Starts += code == static_cast<std::uint8_t>(V2ClientRpcCode::StartGameSession);
    }
    void OnStatusChanged(RealtimeStatus) override {}
    void OnEvent(std::uint8_t) override {}
};

// Services the peers in turn without sleeping, so no wake-up delay enters the measured times. The
// condition is tested first and is the only way out, so it must be one that servicing these peers
// brings about.
template <class Done>
void Spin(std::initializer_list<Recorder*> peers, Done done) {
    while (!done())
        for (Recorder* p : peers) p->Peer.Service();
}

// Seats two clients in one match before timing starts, then times shots from a until b has
// received them.
void BM_ShotRoundTripThroughServer(benchmark::State& state) {
    R::InitSerializers();
    GameServer::Options options;
    // Must equal the string both clients send with operation 0 below.
    options.ExpectedToken = "bench";
    auto server = GameServer::Start(options);
    if (!server) return state.SkipWithError(server.Error().c_str());
    const std::string address = "127.0.0.1:" + std::to_string(server.Value()->Port());
    Recorder a, b;
    // Both seats join with this one id, which puts them in the same match.
    const Guid match = Guid::NewGuid();
    for (const auto& seat : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        Recorder* peer = seat.first;
        const char* id = seat.second;
        peer->Peer.Connect(address, "QuendraGameServer1");
        // The order is connect, authenticate, join; each of the first two is waited for before the
        // next request goes out.
        Spin({peer}, [&] { return peer->Peer.PeerState() == RealtimePeer::State::Connected; });
        peer->Peer.OpCustom(0, {{0, std::string("bench")}}, true);
        Spin({peer}, [&] { return peer->Auths == 1; });
        QuendraNetwork::ClientData join;
        join.PlayerId = id;
        join.ClientCueData = QuendraNetwork::CueData();
        join.MatchId = match;
        peer->Peer.OpCustom(10, {{0, R::ToValue(join)}}, true);
    }
    // The start is awaited only after both joins are sent, and for both clients, so no shot is
    // timed before the session runs.
    Spin({&a, &b}, [&] { return a.Starts == 1 && b.Starts == 1; });
    const RealtimeParameters shot{{0, R::ToValue(QuendraNetwork::HitBallData({1, 0, 0}, {}, 2.0f))}};
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Read before sending, so the wait is for exactly one more shot at b, however many came
        // earlier.
        const int before = b.Shots;
        a.Peer.OpCustom(11, shot, true);
        Spin({&a, &b}, [&] { return b.Shots == before + 1; });
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        // With 1000 sorted samples the median is index 500 and the 99th percentile index 990,
        // which leaves nine slower ones.
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}
BENCHMARK(BM_ShotRoundTripThroughServer)->Iterations(1000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
