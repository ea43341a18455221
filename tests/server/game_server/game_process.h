#pragma once
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include "frame/settings/quick_config.h"
#include "server/game/game_server.h"
#include "web/token_generator.h"

extern char** environ;

namespace Quendra {

// One game process playing its seat of a live match: headless, or with `extra` options such as a window.
struct GameProcess {
    pid_t Pid = -1;
    std::filesystem::path Log;
    int ExitCode = -1;

    GameProcess(int seat, const std::string& room, std::uint16_t port, const std::filesystem::path& folder,
                const std::string& gameType = "EightBall", const std::vector<std::string>& extra = {}) {
        const std::string seatText = std::to_string(seat), server = "127.0.0.1:" + std::to_string(port);
        std::vector<std::string> args{"--match-type", "Ranked",        "--room", room,          "--seat",
                                      seatText,       "--game-server", server,   "--game-type", gameType};
        args.insert(args.end(), extra.begin(), extra.end());
        Spawn(args, {"QUENDRA_DATA_DIR=" + (folder / ("data" + seatText)).string()},
              folder / ("seat" + seatText + ".log"));
    }
    // The game with these arguments and environment variables (beside the test's own, which they replace).
    GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                const std::filesystem::path& log) {
        Spawn(args, environment, log);
    }
    ~GameProcess() {
        if (Pid > 0 && ExitCode < 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }
    // False when it had not ended after `seconds`.
    bool Wait(int seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid) {
                ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    std::string Output() const {
        std::ifstream in(Log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // "Player1Win" from the status line; empty without one.
    std::string Result() const { return StatusPart("result (\\w+)"); }
    // "Player1Win, points 10-7": the result with both seats' points.
    std::string ResultAndPoints() const { return StatusPart("result (\\w+, points \\d+-\\d+)"); }
    // Game `n` of the room: whether this seat broke, and the result with the points.
    std::string GameOf(int n) const {
        std::smatch m;
        const std::string out = Output();
        const std::regex line("Quendra live: .* game " + std::to_string(n) +
                              ", .* broke (yes|no), .* game over yes, result (\\w+, points \\d+-\\d+)");
        return std::regex_search(out, m, line) ? m[1].str() + " " + m[2].str() : std::string();
    }
    void Spawn(const std::vector<std::string>& gameArgs, const std::vector<std::string>& environment,
               const std::filesystem::path& log) {
        Log = log;
        const std::string game = std::string(QUENDRA_BINARY_DIR) + "/app/quendra";
        std::vector<std::string> args{game};
        args.insert(args.end(), gameArgs.begin(), gameArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env{environment};
        env.emplace_back("SDL_AUDIODRIVER=dummy");
        const auto given = [&](std::string_view e) {
            for (const auto& mine : env)
                if (e.substr(0, e.find('=') + 1) == std::string_view(mine).substr(0, mine.find('=') + 1)) return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!given(*e)) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        EXPECT_EQ(posix_spawn(&Pid, game.c_str(), &files, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);
    }
    std::string StatusPart(const std::string& pattern) const {
        std::smatch m;
        const std::string out = Output();
        return std::regex_search(out, m, std::regex("Quendra live: .* game over yes, " + pattern)) ? m[1].str()
                                                                                                   : std::string();
    }
};

// Two seats that played with --pose-shots: on the break and on later turns of each seat, the watching
// seat's power bar and spin dot stood where the shooter's did before the shot.
inline void ExpectWatchedPoses(const GameProcess& one, const GameProcess& two) {
    struct Shown {
        float Fill, SpinX, SpinY;
    };
    // Shot number to what the shooter posed, or to what the other seat showed of it.
    const auto shots = [](const std::string& out, const std::string& kind) {
        std::map<int, Shown> found;
        const std::regex line("Quendra live: shot (\\d+) " + kind +
                              ", power bar ([-0-9.]+), spin ([-0-9.]+) ([-0-9.]+)");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
            found[std::stoi((*it)[1])] = {std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4])};
        return found;
    };
    int compared = 0, turnsOfTwo = 0;
    for (auto [shooter, watcher] : {std::pair{&one, &two}, std::pair{&two, &one}}) {
        const auto posed = shots(shooter->Output(), "posed");
        const auto watched = shots(watcher->Output(), "watched");
        for (const auto& [shot, pose] : posed) {
            const auto seen = watched.find(shot);
            ASSERT_NE(seen, watched.end()) << "shot " << shot << " was not watched\n" << watcher->Output();
            // The bar and the dot ease towards the mirrored pose: close, not to the bit.
            EXPECT_NEAR(seen->second.Fill, pose.Fill, 0.02f) << "shot " << shot;
            EXPECT_NEAR(seen->second.SpinX, pose.SpinX, 0.05f) << "shot " << shot;
            EXPECT_NEAR(seen->second.SpinY, pose.SpinY, 0.05f) << "shot " << shot;
            ++compared;
            turnsOfTwo += shooter == &two;
        }
    }
    // The break and several later turns of each seat.
    EXPECT_GE(compared, 6);
    EXPECT_GE(turnsOfTwo, 2);
    EXPECT_GE(compared - turnsOfTwo, 2);
}

// A real game server on 127.0.0.1 that takes the game's own token, for the matches of game processes.
class LiveMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder =
            std::filesystem::temp_directory_path() / ("quendra-live-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        // The token and salt the game's configuration resource gives its clients.
        const QuickConfig config(std::string(QUENDRA_SOURCE_DIR) +
                                 "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt");
        QuendraService::TokenGenerator tokens;
        ASSERT_TRUE(tokens.Configure(config));
        mOptions.ExpectedToken = tokens.GenerateSha1(config.GetConfig("AuthToken").value_or(""));
        // A game drawing its window on a busy machine is heard only between frames, seconds apart: the idle
        // limit, a wall-clock one, would drop it; links cut on purpose close their ends.
        mOptions.IdleTimeoutSeconds = 600.0;
        StartServer();
    }
    // A failed match keeps its seat logs, which a busy machine's failure cannot be told from without.
    void TearDown() override {
        if (HasFailure()) std::printf("The seat logs stay in %s\n", mFolder.c_str());
        else std::filesystem::remove_all(mFolder);
    }
    void StartServer() {
        auto started = GameServer::Start(mOptions);
        // The old server's links linger until the games close their ends, which a loaded machine may
        // take long to get to: the new server keeps trying for a minute.
        for (int i = 0; i < 600 && !started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            started = GameServer::Start(mOptions);
        }
        ASSERT_TRUE(started) << started.Error();
        mServer = std::move(started).Value();
        mOptions.Port = mServer->Port();
    }

    std::filesystem::path mFolder;
    GameServer::Options mOptions;
    std::unique_ptr<GameServer> mServer;
};

} // namespace Quendra
