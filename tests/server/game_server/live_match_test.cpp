#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include "frame/settings/quick_config.h"
#include "server/game/game_server.h"
#include "web/token_generator.h"

extern char** environ;

namespace Quendra {
namespace {

namespace fs = std::filesystem;

// One headless game process playing its seat of a live match.
struct GameProcess {
    pid_t Pid = -1;
    fs::path Log;
    int ExitCode = -1;

    GameProcess(int seat, const std::string& room, std::uint16_t port, const fs::path& folder,
                const std::string& gameType = "EightBall") {
        Log = folder / ("seat" + std::to_string(seat) + ".log");
        const std::string data = "QUENDRA_DATA_DIR=" + (folder / ("data" + std::to_string(seat))).string();
        const std::string game = std::string(QUENDRA_BINARY_DIR) + "/app/quendra";
        const std::string seatText = std::to_string(seat), server = "127.0.0.1:" + std::to_string(port);
        std::vector<std::string> args{game,     "--match-type",  "Ranked", "--room",      room,    "--seat",
                                      seatText, "--game-server", server,   "--game-type", gameType};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env{data, "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("QUENDRA_DATA_DIR=", 0) != 0) env.emplace_back(*e);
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
    std::string StatusPart(const std::string& pattern) const {
        std::smatch m;
        const std::string out = Output();
        return std::regex_search(out, m, std::regex("Quendra live: .* game over yes, " + pattern)) ? m[1].str()
                                                                                                   : std::string();
    }
};

class LiveMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = fs::temp_directory_path() / ("quendra-live-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        // The token and salt the game's configuration resource gives its clients.
        const QuickConfig config(std::string(QUENDRA_SOURCE_DIR) +
                                 "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt");
        QuendraService::TokenGenerator tokens;
        ASSERT_TRUE(tokens.Configure(config));
        mOptions.ExpectedToken = tokens.GenerateSha1(config.GetConfig("AuthToken").value_or(""));
        StartServer();
    }
    void TearDown() override { fs::remove_all(mFolder); }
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

    fs::path mFolder;
    GameServer::Options mOptions;
    std::unique_ptr<GameServer> mServer;
};

constexpr int kMatchSeconds = 240;

// Both processes of a match end with the same result and points.
void ExpectOneResult(GameProcess& one, GameProcess& two, int seconds = kMatchSeconds) {
    ASSERT_TRUE(one.Wait(seconds) && two.Wait(seconds)) << one.Output() << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    EXPECT_FALSE(one.ResultAndPoints().empty()) << one.Output();
    EXPECT_EQ(one.ResultAndPoints(), two.ResultAndPoints());
}

// From the break to the result, each process simulating every shot itself: the two tables never differ,
// so the server never has to send a side the other's. (Three-cushion plays the same loop; its games of
// some four hundred shots are left to the manual runs.)
class LiveGameTest : public LiveMatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LiveGameTest, TwoHeadlessGamesPlayOneMatchToTheSameResultOnOneTable) {
    const std::string room = std::string("table-") + GetParam();
    GameProcess one(1, room, mServer->Port(), mFolder, GetParam()), two(2, room, mServer->Port(), mFolder, GetParam());
    ExpectOneResult(one, two, 2 * kMatchSeconds);
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, LiveGameTest, ::testing::Values("EightBall", "NineBall", "Carom", "Snooker"),
                         [](const auto& info) { return std::string(info.param); });

// One side's ball is put a little elsewhere after the break: the next snapshots differ, the shooter's
// table and turn record are taken by the other side, and from there both play on alike to one result.
TEST_F(LiveMatchTest, ATableThatDivergedIsHealedByTheShootersTurn) {
    mServer->NudgeBallOnce(2, {0.06f, 0.0f, 0.04f});
    GameProcess one(1, "table-nudged", mServer->Port(), mFolder), two(2, "table-nudged", mServer->Port(), mFolder);
    ExpectOneResult(one, two);
    EXPECT_EQ(mServer->SnapshotMismatches(), 1);
}

TEST_F(LiveMatchTest, ACutLinkRejoinsAndTheMatchStillEndsAlike) {
    GameProcess one(1, "table-two", mServer->Port(), mFolder), two(2, "table-two", mServer->Port(), mFolder);
    // A few turns into the match, then both links cut at once.
    for (int i = 0; i < kMatchSeconds * 10 && mServer->ShotsRelayed() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(mServer->ShotsRelayed(), 3);
    mServer->DropAllLinks();
    ASSERT_TRUE(one.Wait(kMatchSeconds) && two.Wait(kMatchSeconds)) << one.Output() << two.Output();
    EXPECT_NE(one.Output().find("Trying to reconnect server.."), std::string::npos);
    EXPECT_NE(two.Output().find("Link notice: ID_ReconnectedToServer"), std::string::npos) << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    EXPECT_FALSE(one.Result().empty());
    EXPECT_EQ(one.Result(), two.Result());
}

TEST_F(LiveMatchTest, AServerThatForgotTheRoomRefusesTheRejoinAndTheGameSaysSo) {
    GameProcess one(1, "table-three", mServer->Port(), mFolder), two(2, "table-three", mServer->Port(), mFolder);
    for (int i = 0; i < kMatchSeconds * 10 && mServer->ShotsRelayed() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(mServer->ShotsRelayed(), 1) << one.Output() << two.Output();
    mServer->Stop();
    mServer.reset();
    StartServer();
    ASSERT_TRUE(one.Wait(kMatchSeconds) && two.Wait(kMatchSeconds)) << one.Output() << two.Output();
    for (const GameProcess* game : {&one, &two}) {
        EXPECT_NE(game->Output().find("Link notice: ID_CantReconnectToServer"), std::string::npos) << game->Output();
        EXPECT_NE(game->Output().find("the live session ended before game over"), std::string::npos) << game->Output();
        EXPECT_EQ(game->ExitCode, 1) << game->Output();
    }
}

} // namespace
} // namespace Quendra
