/*
 * Sends two lines holding secrets through the engine log and checks the masked text that a
 * temporary sink receives.
 */
#include "platform/core/console.h"
#include "platform/engine/debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quendra;

// The engine's log is unfiltered, but a secret never reaches its sink.
TEST(DebugLog, LinesAreRedactedBeforeTheSink) {
    std::vector<std::string> lines;
    Console::Sink previous = Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    Debug::LogError(R"(Post request failed: {"RefreshTokens":["abc"],"SessionKey":"s"})");
    Debug::Log("Authorization: Bearer\tabc");
    // The sink refers to the local lines, so it must not stay installed after the test.
    Console::SetSink(std::move(previous));
    ASSERT_EQ(lines.size(), 2u);
    // An array is masked whole, while a string keeps its quotes.
    EXPECT_EQ(lines[0], R"(Post request failed: {"RefreshTokens":***,"SessionKey":"***"})");
    EXPECT_EQ(lines[1], "Authorization: Bearer\t***");
}
