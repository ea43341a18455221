// Simulated players against the local game service on 127.0.0.1: each logs in, then reads its profile, buys,
// posts results, asks for friends and reads its mail for the set time. Reports the requests per second,
// the p50 and p99 latency, the failed requests and the invariants checked in the database at the end
// (every wallet is its ledger's credits less its debits; no item without its purchase).
// QUENDRA_LOAD_SECONDS (default 60), QUENDRA_LOAD_PLAYERS (default 200) and QUENDRA_LOAD_PAUSE_MS (a player's
// mean pause between two requests, default 500; 0 sends back to back) change the run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>
#include "platform/json/guid.h"
#include "server/service/sqlite_statement.h"
#include "tests/server/service_process/service_process.h"

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// A chest is bought again and again; the glove and the glasses once each, and nothing else here gives them.
constexpr const char* Chest = "5a1c0009-0000-4000-8000-000000000001";
constexpr const char* Glove = "5a1c0002-0000-4000-8000-000000000001";   // 3000 chips
constexpr const char* Glasses = "5a1c0003-0000-4000-8000-000000000001"; // 6000 chips

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// One player's kept-alive connection; a request that gets no reply reconnects for the next.
class PlayerConnection {
public:
    explicit PlayerConnection(std::uint16_t port) : mPort(port) {}

    // The envelope, none when the request failed (no reply, an HTTP error or an envelope of status Fail).
    std::optional<json> Post(const std::string& route, const std::string& body, bool withRequestId = false) {
        try {
            if (!mSocket.is_open()) mSocket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), mPort));
            http::request<http::string_body> request{http::verb::post, "/api/" + route, 11};
            request.set(http::field::host, "127.0.0.1");
            request.set(http::field::content_type, "application/json");
            request.keep_alive(true);
            if (!Token.empty()) request.set(http::field::authorization, "Bearer " + Token);
            if (withRequestId) request.set("X-Request-Id", Quendra::Guid::NewGuid().ToString());
            request.body() = body;
            request.prepare_payload();
            http::write(mSocket, request);
            http::response<http::string_body> response;
            http::read(mSocket, mBuffer, response);
            if (response.result() != http::status::ok) return std::nullopt;
            auto envelope = json::parse(response.body(), nullptr, false);
            if (envelope.is_discarded() || envelope.value("Status", 0) == 0) return std::nullopt;
            return envelope;
        } catch (const std::exception&) {
            beast::error_code ignored;
            mSocket.close(ignored);
            return std::nullopt;
        }
    }

    std::string Token;
    std::string UserId;

private:
    net::io_context mIo;
    tcp::socket mSocket{mIo};
    beast::flat_buffer mBuffer;
    std::uint16_t mPort;
};

struct Tally {
    std::mutex Mutex;
    std::vector<double> Milliseconds;
    std::map<std::string, std::vector<double>> ByRoute;
    std::atomic<long> Failed{0};
};

void Play(std::uint16_t port, int index, Clock::time_point end, int pauseMs, Tally& tally,
          std::vector<std::string>& userIds) {
    PlayerConnection player(port);
    std::mt19937 random(static_cast<unsigned>(index));
    // Players do not move in step: each pause is drawn between none and twice the mean.
    std::uniform_int_distribution<int> pause(0, 2 * pauseMs);
    std::vector<double> times;
    std::map<std::string, std::vector<double>> byRoute;
    long failed = 0;
    const auto timed = [&](const std::string& route, const std::string& body, bool withId = false) {
        if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        // Past the end nothing more is sent (or counted).
        if (Clock::now() >= end) return std::optional<json>();
        const auto start = Clock::now();
        auto envelope = player.Post(route, body, withId);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        byRoute[route].push_back(times.back());
        if (!envelope) ++failed;
        return envelope;
    };
    const json login = {{"LoginProvider", 6},
                        {"Platform", 2},
                        {"ClientVersion", "1.34"},
                        {"GuestLoginData", {{"DeviceId", "load-" + std::to_string(index)}}}};
    if (const auto envelope = timed("user/v2login/", login.dump())) {
        player.Token = (*envelope)["Data"]["LoginData"]["Token"];
        player.UserId = (*envelope)["Data"]["UserData"]["UserId"];
        userIds[static_cast<std::size_t>(index)] = player.UserId;
    }
    for (int round = 0; Clock::now() < end && !player.Token.empty(); ++round) {
        timed("user/getuserdata/", "\"getuserdata\"");
        const char* item = round % 3 == 0 ? Chest : round % 3 == 1 ? Glove : Glasses;
        timed("items/buyitem/", json{{"ItemId", item}, {"PriceType", 0}, {"TransactionOrigin", 3}}.dump(), true);
        json body = {{"P1PlayerId", player.UserId},
                     {"P2PlayerId", "AI"},
                     {"Result", round % 2},
                     {"Bet", 1},
                     {"RequestId", Quendra::Guid::NewGuid().ToString()}};
        timed("user/result", body.dump());
        timed("korvelrelation/getrelations/", "\"\"");
        // Now and then a friend request to the next player (once it has logged in).
        const std::string other = userIds[static_cast<std::size_t>(index + 1) % userIds.size()];
        if (round % 5 == 0 && !other.empty() && other != player.UserId)
            timed("korvelrelation/updaterelation/",
                  json{{"RelationUserId", other}, {"RelationStatus", 0}, {"RequestType", 0}}.dump());
        timed("user/getusermailboxitems", "\"\"");
    }
    const std::lock_guard lock(tally.Mutex);
    tally.Milliseconds.insert(tally.Milliseconds.end(), times.begin(), times.end());
    for (auto& [route, list] : byRoute)
        tally.ByRoute[route].insert(tally.ByRoute[route].end(), list.begin(), list.end());
    tally.Failed += failed;
}

// The invariants that fail, counted over every account.
long BrokenInvariants(const std::filesystem::path& data) {
    sqlite3* db = Quendra::OpenDatabase(data / "service.db", "load check");
    const auto count = [db](const char* sql) {
        Quendra::Statement s(db, sql);
        return s.Step() ? s.Int(0) : -1;
    };
    const long wallets = count(
        "SELECT COUNT(*) FROM accounts a WHERE chips != (SELECT TOTAL(chips) FROM ledger l "
        "WHERE l.user_id = a.user_id) OR gold != (SELECT TOTAL(gold) FROM ledger l WHERE "
        "l.user_id = a.user_id)");
    // The glove and the glasses: owned exactly when bought, and bought once.
    const long items = count(
        "SELECT (SELECT COUNT(*) FROM items i WHERE i.item_id IN ('5a1c0002-0000-4000-8000-000000000001', "
        "'5a1c0003-0000-4000-8000-000000000001') AND (SELECT COUNT(*) FROM ledger l WHERE l.user_id = "
        "i.user_id AND l.reason = 'purchase ' || i.item_id) != 1) + (SELECT COUNT(*) FROM ledger l WHERE "
        "l.reason IN ('purchase 5a1c0002-0000-4000-8000-000000000001', 'purchase "
        "5a1c0003-0000-4000-8000-000000000001') AND NOT EXISTS (SELECT 1 FROM items i WHERE i.user_id = "
        "l.user_id AND 'purchase ' || i.item_id = l.reason))");
    sqlite3_close(db);
    std::printf(
        "invariants: %ld wallet(s) off their ledger, %ld item(s) without their purchase or purchase(s) without "
        "their item\n",
        wallets, items);
    return wallets + items;
}

void BM_ServiceLoad(benchmark::State& state) {
    const int seconds = Setting("QUENDRA_LOAD_SECONDS", 60);
    const int players = Setting("QUENDRA_LOAD_PLAYERS", 200);
    const char* pauseText = std::getenv("QUENDRA_LOAD_PAUSE_MS");
    const int pauseMs = pauseText ? std::max(0, std::atoi(pauseText)) : 500;
    const auto data = std::filesystem::temp_directory_path() / ("quendra-service-load-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    for (auto _ : state) {
        auto started = Quendra::ServiceProcess::Start(data);
        if (!started) {
            state.SkipWithError(started.Error().c_str());
            return;
        }
        auto service = std::move(started.Value());
        Tally tally;
        std::vector<std::string> userIds(static_cast<std::size_t>(players));
        const auto begin = Clock::now();
        const auto end = begin + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        for (int i = 0; i < players; ++i)
            threads.emplace_back(Play, service->WebPort(), i, end, pauseMs, std::ref(tally), std::ref(userIds));
        for (auto& thread : threads) thread.join();
        const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
        service->Stop();
        auto& times = tally.Milliseconds;
        std::sort(times.begin(), times.end());
        const auto at = [&](double q) {
            return times.empty() ? 0.0 : times[static_cast<std::size_t>(q * (times.size() - 1))];
        };
        const long broken = BrokenInvariants(data);
        for (auto& [route, list] : tally.ByRoute) {
            std::sort(list.begin(), list.end());
            std::printf("  %-32s %7zu requests, p50 %.2f ms, p99 %.2f ms\n", route.c_str(), list.size(),
                        list[list.size() / 2], list[static_cast<std::size_t>(0.99 * (list.size() - 1))]);
        }
        std::printf(
            "%d players (mean pause %d ms) for %.1f s: %zu requests, %.0f requests/s, p50 %.2f ms, p99 %.2f ms, %ld "
            "failed\n",
            players, pauseMs, elapsed, times.size(), times.size() / elapsed, at(0.5), at(0.99), tally.Failed.load());
        state.counters["requests_per_s"] = static_cast<double>(times.size()) / elapsed;
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["failed"] = static_cast<double>(tally.Failed.load());
        state.counters["broken_invariants"] = static_cast<double>(broken);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ServiceLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
