#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "record_samples.h"

namespace QuendraNetwork {
namespace {

// The kept fuzz corpus: each file is a record-type byte and then that record's bytes, as the fuzz
// target reads them. Replaying it in the normal build keeps once-found inputs from breaking again.
TEST(RealtimeCorpusTest, EveryKeptInputDecodesCleanlyOrFailsWithAReason) {
    const std::filesystem::path corpus = std::filesystem::path(QUENDRA_SOURCE_DIR) / "tests/src/realtime/corpus";
    std::size_t files = 0;
    std::size_t accepted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (input.empty()) continue;
        ++files;
        bool decoded = false;
        const std::size_t index = input[0] % WireSamples::RecordCount;
        EXPECT_EQ(WireSamples::CheckDecode(index, std::span(input).subspan(1), decoded), "") << entry.path();
        accepted += decoded ? 1 : 0;
    }
    ASSERT_GT(files, WireSamples::RecordCount);
    // The samples of every record type are among the kept inputs and must keep decoding.
    EXPECT_GE(accepted, WireSamples::RecordCount);
}

} // namespace
} // namespace QuendraNetwork
