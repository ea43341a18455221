// Soak: consecutive computer-against-computer matches of the pocket games and carom in one process, from
// the break to game over (three-cushion, whose every turn scans thousands of paths and takes some 20 s a
// match, is soaked on its own with QUENDRA_SOAK_GAMES=ThreeCushion). Reports matches per second, resident
// memory and heap in use at the start, after a tenth, after half and at the end (with the growth from the
// start), the matches that did not finish (each also logs why on stderr) and the error lines logged (each
// shown on stderr with its match); every 50 matches a progress line goes to stderr. Resident memory also
// holds the allocator's freed pages, so the heap in use is reported beside it. QUENDRA_SOAK_MATCHES sets the
// count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <string>
#include <vector>
#include "bench_settings.h"
#include "content/match/local_match_launcher.h"
#include "platform/core/console.h"
#include "platform/json/json_enum_entry.h"
#include "web/web_api_connection.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// What the program holds from the allocator; resident memory also counts the allocator's free pages.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// QUENDRA_SOAK_GAMES=ThreeCushion (or a comma list of game names) plays only those games.
std::vector<QuendraService::GameType> SoakGames() {
    using QuendraService::GameType;
    const std::vector<GameType> fast = {GameType::EightBall, GameType::NineBall, GameType::Snooker, GameType::Carom};
    const char* text = std::getenv("QUENDRA_SOAK_GAMES");
    if (!text) return fast;
    std::vector<GameType> games;
    std::string list = text;
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string name = list.substr(at, end - at);
        bool known = false;
        for (const GameType g :
             {GameType::EightBall, GameType::NineBall, GameType::Snooker, GameType::Carom, GameType::ThreeCushion})
            if (name == Quendra::EnumName(g)) {
                games.push_back(g);
                known = true;
            }
        if (!known) std::fprintf(stderr, "soak: unknown game \"%s\" in QUENDRA_SOAK_GAMES, ignored\n", name.c_str());
        at = end + 1;
    }
    return games.empty() ? fast : games;
}

int MatchCount() {
    const char* text = std::getenv("QUENDRA_SOAK_MATCHES");
    const long n = text ? std::strtol(text, nullptr, 10) : 1000;
    return n > 0 && n <= 100000 ? static_cast<int>(n) : 1000;
}

// Counts the error lines logged from any thread and shows each on stderr with the match it came in.
class ErrorCounter {
public:
    ErrorCounter() {
        mPrevious = Quendra::Console::SetSink([this](Quendra::Console::Level level, std::string_view line) {
            static constexpr const char* kPrefix[] = {"", "[warning] ", "[error] "};
            if (level == Quendra::Console::Level::Error) {
                std::lock_guard lock(mMutex);
                ++mErrors;
                std::fprintf(stderr, "[error] (match %d) %.*s\n", mMatch, static_cast<int>(line.size()), line.data());
                return;
            }
            std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(line.size()),
                         line.data());
        });
    }
    ~ErrorCounter() { Quendra::Console::SetSink(std::move(mPrevious)); }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;

    // The match now playing; -1 for the warm-up.
    void SetMatch(int match) {
        std::lock_guard lock(mMutex);
        mMatch = match;
    }
    int Errors() {
        std::lock_guard lock(mMutex);
        return mErrors;
    }

private:
    Quendra::Console::Sink mPrevious;
    std::mutex mMutex;
    int mMatch = -1;
    int mErrors = 0;
};

void BM_ComputerAgainstComputerSoak(benchmark::State& state) {
    using QuendraService::GameType;
    const std::vector<GameType> games = SoakGames();
    const int matches = MatchCount();
    // Where the trend is read off besides the start and the end.
    const int tenth = std::max(1, matches / 10), half = std::max(1, matches / 2);
    ErrorCounter errors;
    const Quendra::Bench::SharedSettings settings;
    for (auto _ : state) {
        // One warm-up match of each game, so the start figures include the one-time allocations of
        // every table's first scene.
        Quendra::LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::VersusAI;
        options.AiVsAi = true;
        for (const GameType game : games) {
            options.TheGameType = game;
            Quendra::LocalMatchLauncher::RunHeadless(options, 0);
            Quendra::WebApiConnection::IsOfflineModeEnabled = false;
        }
        const double rssStart = ResidentMegabytes();
        const double heapStart = HeapMegabytes();
        int failed = 0;
        double rssTenth = rssStart, heapTenth = heapStart, rssHalf = rssStart, heapHalf = heapStart;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < matches; ++i) {
            errors.SetMatch(i);
            options.TheGameType = games[static_cast<std::size_t>(i) % games.size()];
            options.Seed = static_cast<std::uint64_t>(i + 1);
            if (Quendra::LocalMatchLauncher::RunHeadless(options, 0) != 0) {
                ++failed;
                std::fprintf(stderr, "soak: match %d (game %d, seed %d) did not finish\n", i,
                             static_cast<int>(options.TheGameType), i + 1);
            }
            Quendra::WebApiConnection::IsOfflineModeEnabled = false;
            if (i + 1 == tenth) rssTenth = ResidentMegabytes(), heapTenth = HeapMegabytes();
            if (i + 1 == half) rssHalf = ResidentMegabytes(), heapHalf = HeapMegabytes();
            if ((i + 1) % 50 == 0)
                std::fprintf(stderr, "soak: %d matches, %d failed, %d errors, resident %.1f MB, heap in use %.1f MB\n",
                             i + 1, failed, errors.Errors(), ResidentMegabytes(), HeapMegabytes());
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["matches"] = matches;
        state.counters["matches_per_s"] = matches / seconds;
        const double rssEnd = ResidentMegabytes(), heapEnd = HeapMegabytes();
        state.counters["rss_start_MB"] = rssStart;
        state.counters["rss_tenth_MB"] = rssTenth;
        state.counters["rss_half_MB"] = rssHalf;
        state.counters["rss_end_MB"] = rssEnd;
        state.counters["rss_growth_pct"] = 100.0 * (rssEnd - rssStart) / rssStart;
        state.counters["heap_start_MB"] = heapStart;
        state.counters["heap_tenth_MB"] = heapTenth;
        state.counters["heap_half_MB"] = heapHalf;
        state.counters["heap_end_MB"] = heapEnd;
        state.counters["failed"] = failed;
        state.counters["errors"] = errors.Errors();
        std::fprintf(stderr,
                     "soak: %d matches in %.0f s (%.3f a second), %d failed, %d errors; resident %.1f / %.1f / %.1f / "
                     "%.1f MB and heap in use %.1f / %.1f / %.1f / %.1f MB at the start / after %d / after %d / at the "
                     "end (resident %+.1f %%)\n",
                     matches, seconds, matches / seconds, failed, errors.Errors(), rssStart, rssTenth, rssHalf, rssEnd,
                     heapStart, heapTenth, heapHalf, heapEnd, tenth, half, 100.0 * (rssEnd - rssStart) / rssStart);
    }
}
BENCHMARK(BM_ComputerAgainstComputerSoak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
