/*
 * Drives the static Logger through its level filter, line forms, direct and threaded writing and
 * masking of tokens, reading the results back from a captured console. The logger's state is
 * shared by the whole process, so tests change it freely and the fixture restores the switches
 * afterwards. Without the writer thread a line can be read back right after the call; with it, the
 * test has to wait for the lines to arrive.
 */
#include "console_capture.h"
#include "frame/log/file_logger.h"
#include "frame/log/logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Quendra;
using Constants::LogLevel;
using Level = Console::Level;

namespace {
class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the writer thread is
        // stopped while the console capture still exists.
        Logger::DisableThread();
        Logger::SetEnabled(true);
        Logger::MaxLogLevel = Logger::DefaultMaxLogLevel(false);
    }
    ConsoleCapture mConsole;
};
} // namespace

TEST_F(LoggerTest, LevelFilterFollowsTheBuildAndTheSwitches) {
    EXPECT_EQ(Logger::DefaultMaxLogLevel(false), LogLevel::Always);
    EXPECT_EQ(Logger::DefaultMaxLogLevel(true), LogLevel::Debug_1);
    // A line is written when logging is on and its level does not go beyond max: with max Debug_1,
    // a Debug_1 line passes and a Debug_2 line does not. In the last row the switch beats the
    // level, as even an Always line is dropped.
    const struct {
        LogLevel max;
        bool enabled;
        LogLevel line;
        bool written;
    } cases[] = {
        {LogLevel::Always, true, LogLevel::Always, true},   {LogLevel::Always, true, LogLevel::Debug_1, false},
        {LogLevel::Debug_1, true, LogLevel::Debug_1, true}, {LogLevel::Debug_1, true, LogLevel::Debug_2, false},
        {LogLevel::Debug_5, true, LogLevel::Debug_5, true}, {LogLevel::Debug_5, false, LogLevel::Always, false},
    };
    for (const auto& c : cases) {
        // A capture for each case starts the line count at zero; it lives inside the fixture's own
        // capture.
        ConsoleCapture capture;
        Logger::MaxLogLevel = c.max;
        Logger::SetEnabled(c.enabled);
        Logger::Log("line", c.line);
        EXPECT_EQ(capture.Lines().size(), c.written ? 1u : 0u)
            << static_cast<int>(c.max) << " " << c.enabled << " " << static_cast<int>(c.line);
    }
}

TEST_F(LoggerTest, EachKindHasItsConsoleFormAndLevel) {
    Logger::Log("x");
    Logger::LogWarning("x");
    Logger::LogError("x");
    Logger::LogException(std::runtime_error("boom"));
    // The value 9 matches no kind with a console form, so nothing is written and five calls leave
    // four lines.
    Logger::CommonLog("never", LogLevel::Always, static_cast<Logger::LogType>(9));
    const auto lines = mConsole.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(Level::Info, std::string("x")));
    EXPECT_EQ(lines[1], std::make_pair(Level::Warning, std::string("WARNING: x")));
    EXPECT_EQ(lines[2], std::make_pair(Level::Error, std::string("ERROR: x")));
    EXPECT_EQ(lines[3].first, Level::Error);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The trace itself varies, so the next check asks only that something follows.
    EXPECT_EQ(lines[3].second.rfind("EXCEPTION: boom\nStackTrace:\n", 0), 0u);
    EXPECT_GT(lines[3].second.size(), std::string("EXCEPTION: boom\nStackTrace:\n").size());
    Logger::LogException("bad", "at Here()", LogLevel::Always);
    EXPECT_EQ(mConsole.Lines().back().second, "EXCEPTION: bad\nStackTrace:\nat Here()");
}

TEST_F(LoggerTest, InitWithoutThreadWritesAtOnceAndSetsTheFileSwitch) {
    // Switched off first, so that the true values below must come from InitLoggingSystem.
    Logger::SetFileLoggerEnabled(false);
    Logger::InitLoggingSystem(false);
    EXPECT_TRUE(Logger::FileLoggerEnabled());
    EXPECT_TRUE(FileLogger::Enabled);
    Logger::Log("now");
    EXPECT_EQ(mConsole.Lines().size(), 1u);
}

TEST_F(LoggerTest, WriterThreadKeepsOrderAndEveryLine) {
    Logger::InitLoggingSystem(true);
    constexpr int kThreads = 4, kPerThread = 600; // 2400 lines: more than the lists reserve
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            // Each text carries its writer and a running number, such as "2:17", so that order can
            // be checked afterwards.
            for (int i = 0; i < kPerThread; ++i) Logger::Log(std::to_string(t) + ":" + std::to_string(i));
        });
    for (auto& w : writers) w.join();
    // Written by the thread within about one cycle.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline is only an upper limit: the wait ends as soon as all lines are in, and a
    // timeout shows up as a wrong count below.
    while (mConsole.Lines().size() < kThreads * kPerThread && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto lines = mConsole.Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kPerThread));
    // Lines of different writers may mix, so order is checked for each writer: next[t] is the
    // number expected from writer t. The sequence 0:0, 1:0, 0:1 passes, while 0:1 ahead of 0:0
    // fails.
    int next[kThreads] = {};
    for (const auto& [level, text] : lines) {
        const int t = std::stoi(text.substr(0, text.find(':')));
        EXPECT_EQ(std::stoi(text.substr(text.find(':') + 1)), next[t]++);
    }
    // After the thread stops, lines are written at once again.
    Logger::DisableThread();
    Logger::Log("direct");
    EXPECT_EQ(mConsole.Lines().back().second, "direct");
}

TEST_F(LoggerTest, LinesNeverCarrySecrets) {
    // Only the secret value is replaced: the field name, the user name and the word Bearer must
    // survive, so the line stays readable.
    Logger::Log(R"({"Token":"eyJhbGciOi.secret","UserName":"Ada"})");
    Logger::LogError("Authorization: Bearer abc.def.ghi");
    const auto lines = mConsole.Lines();
    EXPECT_EQ(lines[0].second, R"({"Token":"***","UserName":"Ada"})");
    EXPECT_EQ(lines[1].second, "ERROR: Authorization: Bearer ***");
}
