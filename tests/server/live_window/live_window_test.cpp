// Two game windows on one display play one live eight-ball match through the local game server, each
// seat taking its own turns with scripted shots shown on its hit panel first, from the break to the result
// panel: the watching window's power bar and spin dot follow the shooter's on every turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include "tests/server/game_server/game_process.h"

namespace Quendra {
namespace {

TEST_F(LiveMatchTest, TwoWindowsPlayOneEightBallMatchFromTheBreakToTheResult) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto shot = [&](int seat) { return (mFolder / ("window" + std::to_string(seat) + ".png")).string(); };
    GameProcess one(1, "two-windows", mServer->Port(), mFolder, "EightBall",
                    {"--window", "--autoplay", "--pose-shots", "--screenshot", shot(1)}),
        two(2, "two-windows", mServer->Port(), mFolder, "EightBall",
            {"--window", "--autoplay", "--pose-shots", "--screenshot", shot(2)});
    // Drawn frames on a loaded machine: generous.
    constexpr int kSeconds = 1200;
    ASSERT_TRUE(one.Wait(kSeconds) && two.Wait(kSeconds)) << one.Output() << two.Output();
    EXPECT_EQ(one.ExitCode, 0) << one.Output();
    EXPECT_EQ(two.ExitCode, 0) << two.Output();
    EXPECT_FALSE(one.ResultAndPoints().empty()) << one.Output();
    EXPECT_EQ(one.ResultAndPoints(), two.ResultAndPoints());
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
    ExpectWatchedPoses(one, two);
    for (int seat : {1, 2}) {
        ASSERT_TRUE(std::filesystem::exists(shot(seat))) << seat;
        EXPECT_GT(std::filesystem::file_size(shot(seat)), 10000u) << seat;
        // Kept beside the build for a look at both windows' results.
        std::filesystem::copy_file(shot(seat),
                                   std::string(QUENDRA_BINARY_DIR) + "/live_window" + std::to_string(seat) + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace Quendra
