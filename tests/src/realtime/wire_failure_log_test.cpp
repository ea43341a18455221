#include "frame/log/logger.h"
#include "records/realtime/cue_data.h"
#include "tests/src/frame/console_capture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace QuendraNetwork;

// The records sit below the game's log; a failed read still reaches it (and so its switches and redaction),
// not the console directly.
TEST(WireFailureLogTest, AFailedUnpackIsAnErrorOfTheGameLog) {
    const std::vector<std::uint8_t> truncated{0x01};
    for (const bool enabled : {true, false}) {
        ConsoleCapture console;
        Quendra::Logger::SetEnabled(enabled);
        const auto read = CueData::Unpack(truncated);
        Quendra::Logger::SetEnabled(true);
        ASSERT_FALSE(read.IsOk());
        const auto lines = console.Lines();
        if (!enabled) {
            EXPECT_TRUE(lines.empty()) << "a switched-off log still wrote the failure";
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, Quendra::Console::Level::Error);
        EXPECT_NE(lines[0].second.find("CueData: cannot unpack"), std::string::npos) << lines[0].second;
    }
}
