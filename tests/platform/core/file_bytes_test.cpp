/*
 * Checks that a file is read back byte for byte, that an empty file counts as success, and that a
 * missing file or a folder gives an error naming the path.
 */
#include "platform/core/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quendra {
namespace {

namespace fs = std::filesystem;

TEST(FileBytes, ReadsTheWholeFileAndRefusesWhatIsNotOne) {
    const fs::path folder = fs::temp_directory_path() / ("quendra-file-bytes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string content(300000, '\0');
    // The i / 256 term shifts the pattern from one 256-byte block to the next (byte 0 is 0, byte
    // 256 is 1), so swapped or repeated neighbouring blocks would show.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + i / 256);
    // The temporary stream closes at the end of the statement, so the data is written out before
    // Read runs.
    std::ofstream(folder / "data.bin", std::ios::binary) << content;
    std::ofstream{folder / "empty.bin"};

    const auto whole = FileBytes::Read(folder / "data.bin");
    ASSERT_TRUE(whole) << whole.Error();
    EXPECT_EQ(std::string(whole.Value().begin(), whole.Value().end()), content);
    const auto empty = FileBytes::Read(folder / "empty.bin");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.Value().empty());
    for (const fs::path& bad : {folder / "missing.bin", folder}) {
        const auto refused = FileBytes::Read(bad);
        EXPECT_FALSE(refused) << bad;
        EXPECT_NE(refused.Error().find(bad.string()), std::string::npos);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace Quendra
