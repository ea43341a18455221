// Soak: consecutive computer-against-computer matches of the pocket games and carom in one process, from
// the break to game over (three-cushion, whose every turn scans thousands of paths and takes some 20 s a
// match, is soaked on its own with QUENDRA_SOAK_GAMES=ThreeCushion). Reports matches per second, resident memory at the start and the end, and the
// matches that did not finish (each also logs why on stderr); every 50 matches a progress line goes to
// stderr. Resident memory also holds the allocator's freed pages, so the heap in use is reported beside it.
// QUENDRA_SOAK_MATCHES sets the count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>
#include "content/match/local_match_launcher.h"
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

void BM_ComputerAgainstComputerSoak(benchmark::State& state) {
    using QuendraService::GameType;
    const std::vector<GameType> games = SoakGames();
    const int matches = MatchCount();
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
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < matches; ++i) {
            options.TheGameType = games[static_cast<std::size_t>(i) % games.size()];
            options.Seed = static_cast<std::uint64_t>(i + 1);
            if (Quendra::LocalMatchLauncher::RunHeadless(options, 0) != 0) {
                ++failed;
                std::fprintf(stderr, "soak: match %d (game %d, seed %d) did not finish\n", i, static_cast<int>(options.TheGameType), i + 1);
            }
            Quendra::WebApiConnection::IsOfflineModeEnabled = false;
            if ((i + 1) % 50 == 0)
                std::fprintf(stderr, "soak: %d matches, %d failed, resident %.1f MB, heap in use %.1f MB\n", i + 1,
                             failed, ResidentMegabytes(), HeapMegabytes());
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["matches"] = matches;
        state.counters["matches_per_s"] = matches / seconds;
        state.counters["rss_start_MB"] = rssStart;
        state.counters["rss_end_MB"] = ResidentMegabytes();
        state.counters["heap_start_MB"] = heapStart;
        state.counters["heap_end_MB"] = HeapMegabytes();
        state.counters["failed"] = failed;
    }
}
BENCHMARK(BM_ComputerAgainstComputerSoak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
