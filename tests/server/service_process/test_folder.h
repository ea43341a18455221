#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Quendra {

// The running test's own folder under the system's temporary one, "quendra-<kind>-<test>-<pid>": fresh when
// the test starts and removed, with all in it, when the test ends. Declare it before what writes into it
// (a service process), so that is gone first.
class TestFolder {
public:
    explicit TestFolder(const std::string& kind)
        : mPath(std::filesystem::temp_directory_path() /
                ("quendra-" + kind + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(::getpid()))) {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    operator const std::filesystem::path&() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace Quendra
