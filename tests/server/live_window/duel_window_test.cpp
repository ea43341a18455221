// Two friends on one machine, each in a game window logged in to the local service, play a duel from the
// lobby: one sends it from the friend's detail, the other accepts it, and both play the live match the
// service made through the game server to the result.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "server/game/result_reporter.h"
#include "tests/server/game_server/game_process.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/server/service_process/service_process.h"

namespace Quendra {
namespace {

using nlohmann::json;

struct DuelWindowTest : LiveMatchTest {
    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<ResultReporter> reporter;
    // The reporter as the game server's thread sees it.
    std::atomic<ResultReporter*> reporterLink{nullptr};

    void SetUp() override {
        // The game server hands its results to the service, which starts once the server's port is known.
        mOptions.OnMatchOver = [this](const GameServer::MatchOver& over, GameServer::Options::Settled settled) {
            if (ResultReporter* r = reporterLink.load()) r->Report(over, std::move(settled));
            else if (settled) settled(std::nullopt);
        };
        LiveMatchTest::SetUp();
        auto started = ServiceProcess::Start(mFolder / "service", mServer->Port());
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        reporter = std::make_unique<ResultReporter>("127.0.0.1", service->WebPort(), service->GameServerKey());
        reporterLink = reporter.get();
    }
    void TearDown() override {
        mServer.reset();
        reporter.reset();
        service.reset();
        LiveMatchTest::TearDown();
    }
    // The game's resources with the configuration pointing at this test's service.
    std::filesystem::path Resources() {
        const auto folder = mFolder / "resources";
        std::filesystem::copy(std::string(QUENDRA_SOURCE_DIR) + "/content/resources", folder,
                              std::filesystem::copy_options::recursive);
        const auto config = folder / "Config/Tessam/Zuhmel/ProductionWebConfig.txt";
        std::ifstream in(config);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string edited =
            std::regex_replace(text.str(), std::regex("\nHost = [^\n]*"), "\nHost = " + service->Host());
        edited = std::regex_replace(edited, std::regex("\nContentHost = [^\n]*"),
                                    "\nContentHost = " + service->ContentHost());
        std::ofstream(config) << edited;
        return folder;
    }
    // A games-service account as the game's login makes it: its token and id.
    std::pair<std::string, std::string> Account(const std::string& name) {
        const json login = {{"LoginProvider", 2},
                            {"Platform", 2},
                            {"ClientVersion", "1.34"},
                            {"GoogleLoginData", {{"AccessToken", "code"}, {"GoogleId", name}}}};
        const json reply = json::parse(service->Post("user/v2login/", login.dump()).Body, nullptr, false);
        EXPECT_EQ(reply["Status"], 1) << reply.dump();
        return {reply["Data"]["LoginData"]["Token"], reply["Data"]["UserData"]["UserId"]};
    }
    int Relate(const std::string& token, const std::string& other, int status) {
        const json body = {{"RelationUserId", other}, {"RelationStatus", status}, {"RequestType", 0}};
        return json::parse(service->Post("korvelrelation/updaterelation/", body.dump(), token).Body, nullptr,
                           false)["Status"];
    }
};

TEST_F(DuelWindowTest, TwoFriendsPlayADuelFromTheLobbyToTheResult) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto [aliceToken, aliceId] = Account("alice");
    const auto [bobToken, bobId] = Account("bob");
    ASSERT_EQ(Relate(aliceToken, bobId, 0), 1);
    ASSERT_EQ(Relate(bobToken, aliceId, 1), 1);
    const auto resources = Resources();
    const auto shot = [&](const std::string& who) { return (mFolder / (who + ".png")).string(); };
    const auto seat = [&](const std::string& who, const char* role) {
        const auto home = mFolder / who;
        std::filesystem::create_directories(home);
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--autoplay", "--duel", role, "--screenshot", shot(who)},
            std::vector<std::string>{"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "xdg").string(),
                                     "QUENDRA_DATA_DIR=" + (home / "data").string(),
                                     "QUENDRA_RESOURCES_DIR=" + resources.string(),
                                     "QUENDRA_GAMES_SERVICE_ACCOUNT=" + who},
            mFolder / (who + ".log"));
    };
    auto alice = seat("alice", "send");
    auto bob = seat("bob", "accept");
    // Drawn frames on a loaded machine: generous.
    constexpr int kSeconds = 1500;
    ASSERT_TRUE(alice->Wait(kSeconds) && bob->Wait(kSeconds)) << alice->Output() << bob->Output();
    EXPECT_EQ(alice->ExitCode, 0) << alice->Output();
    EXPECT_EQ(bob->ExitCode, 0) << bob->Output();
    EXPECT_NE(alice->Output().find("Quendra duel: sending a duel to " + bobId), std::string::npos);
    EXPECT_NE(bob->Output().find("Quendra duel: accepting the duel of " + aliceId), std::string::npos);
    // One match, both seats agreeing how it ended.
    EXPECT_FALSE(alice->ResultAndPoints().empty()) << alice->Output();
    EXPECT_EQ(alice->ResultAndPoints(), bob->ResultAndPoints());
    // Each took one seat of the room.
    const bool aliceFirst = alice->Output().find(", seat 1, ") != std::string::npos;
    EXPECT_NE(bob->Output().find(aliceFirst ? ", seat 2, " : ", seat 1, "), std::string::npos) << bob->Output();
    // The service settled the duel for both: each gained experience.
    const std::regex xp("Quendra live: .* xp \\d+ \\(\\+([1-9]\\d*)\\)");
    EXPECT_TRUE(std::regex_search(alice->Output(), xp)) << alice->Output();
    EXPECT_TRUE(std::regex_search(bob->Output(), xp)) << bob->Output();
    for (const auto& who : {std::string("alice"), std::string("bob")}) {
        ASSERT_TRUE(std::filesystem::exists(shot(who))) << who;
        EXPECT_GT(std::filesystem::file_size(shot(who)), 10000u) << who;
        // Kept beside the build for a look at both windows' results.
        std::filesystem::copy_file(shot(who), std::string(QUENDRA_BINARY_DIR) + "/duel_window_" + who + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace Quendra
