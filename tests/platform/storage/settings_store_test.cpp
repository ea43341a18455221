/*
 * Runs the settings store against real SQLite files in a temporary folder that the fixture makes
 * unique to the process and test. Most tests write through one store and read back through
 * another, so the values must have reached the disk. The crash tests start this same binary again
 * as a child, tell it through environment variables what to write, and inspect the folder once it
 * has been killed. Error lines from the console are collected, so a test can require either
 * silence or a report.
 */
#include "platform/storage/settings_store.h"

#include "platform/core/console.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Quendra;
namespace fs = std::filesystem;

namespace {
// When started by a test below as a child process, this binary plays the crashing game instead of running
// the tests: it writes settings and is then killed, or writes until it is killed.
struct ChildMode {
    // Runs while globals are constructed, before main, so a child never reaches the test runner.
    // Without the variable it returns at once and the tests run as usual.
    ChildMode() {
        const char* mode = std::getenv("QUENDRA_STORE_CHILD");
        if (mode == nullptr) return;
        SettingsStore store(std::getenv("QUENDRA_STORE_DIR"));
        const std::string m = mode;
        if (m == "write-then-die") {
            store.SetInt("Coins", 1234);
            store.SetFloat("MusicVolume", 0.25f);
            store.SetString("UserDataKey", "{\"Name\":\"Ada\"}");
            store.DeleteKey("Removed");
            std::raise(SIGKILL); // no Save, no destructor
        }
        if (m == "write-forever") {
            const int ready = std::atoi(std::getenv("QUENDRA_STORE_READY_FD"));
            for (int i = 0;; ++i) {
                store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
                // The count follows its key, so a stored count of n means key0 to key(n-1) were
                // written before it.
                store.SetInt("count", i + 1);
                // One byte tells the parent that 51 rounds are done: key50 and a count of 51 are
                // already written.
                if (i == 50 && write(ready, "r", 1) != 1) _exit(3);
            }
        }
        // An unknown mode ends here with a code of its own instead of going on to run the tests,
        // which would start more children.
        _exit(2);
    }
} gChildMode;

// Runs this test binary as a child in `mode`; returns its pid. `readyFd` is passed on for the child to signal.
pid_t SpawnChild(const std::string& mode, const fs::path& dir, int readyFd = -1) {
    // The variables are set after the fork, so the parent's environment stays as it was, and the
    // pipe's descriptor stays open across the exec.
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QUENDRA_STORE_CHILD", mode.c_str(), 1);
        setenv("QUENDRA_STORE_DIR", dir.c_str(), 1);
        setenv("QUENDRA_STORE_READY_FD", std::to_string(readyFd).c_str(), 1);
        execl("/proc/self/exe", "test_platform_storage", static_cast<char*>(nullptr));
        // Reached only if the exec fails. _exit skips the exit handlers and buffered output the
        // child copied from the parent.
        _exit(127);
    }
    return pid;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart, and the removal clears what an
        // earlier run with the same id may have left.
        mDir = fs::temp_directory_path() / ("quendra-store-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        mOldSink = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) mErrors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so the old one goes back before the fixture is
        // destroyed.
        Console::SetSink(std::move(mOldSink));
        fs::remove_all(mDir);
    }
    fs::path mDir;
    std::vector<std::string> mErrors;
    Console::Sink mOldSink;
};
} // namespace

TEST_F(SettingsStoreTest, TypedValuesRoundTripAndDefaultsApply) {
    SettingsStore store(mDir);
    EXPECT_TRUE(store.IsPersistent());
    // Reading with a default must not create the key, as the HasKey check after it shows.
    EXPECT_EQ(store.GetInt("VideoSettings", 1), 1);
    EXPECT_FALSE(store.HasKey("VideoSettings"));
    store.SetInt("VideoSettings", -7);
    store.SetFloat("MusicVolume", 0.3f);
    // The length is given because the text holds a zero byte, where a plain C string would end: a,
    // zero, b and the two bytes of one UTF-8 character make 5.
    const std::string binary("a\0b\xC3\xA9", 5);
    store.SetString("Blob", binary);
    EXPECT_EQ(store.GetInt("VideoSettings", 1), -7);
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume", 1), 0.3f);
    EXPECT_EQ(store.GetString("Blob"), binary);
    // A value of another type reads as the default.
    EXPECT_EQ(store.GetInt("MusicVolume", 9), 9);
    EXPECT_EQ(store.GetString("VideoSettings", "d"), "d");
    EXPECT_FLOAT_EQ(store.GetFloat("Blob", 2), 2);
    EXPECT_TRUE(store.GetBool("SfxVolume", true));
    store.SetBool("SfxVolume", false);
    EXPECT_FALSE(store.GetBool("SfxVolume", true));
    // A bool is stored as an integer, so false reads back as 0 and not as the default 5.
    EXPECT_EQ(store.GetInt("SfxVolume", 5), 0);
    // Overwrite changes the type too.
    store.SetString("VideoSettings", "high");
    EXPECT_EQ(store.GetString("VideoSettings"), "high");
    EXPECT_EQ(store.GetInt("VideoSettings", 4), 4);
    store.DeleteKey("VideoSettings");
    EXPECT_FALSE(store.HasKey("VideoSettings"));
    EXPECT_TRUE(store.HasKey("Blob"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Blob"));
    EXPECT_FALSE(store.HasKey("MusicVolume"));
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(SettingsStoreTest, KeysAndValuesNeverBecomeSql) {
    SettingsStore store(mDir);
    const std::string hostile = "x'); DROP TABLE settings; --";
    store.SetString(hostile, hostile);
    store.SetInt("InventoryNewItem' OR '1'='1", 5);
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_FALSE(store.HasKey("InventoryNewItem"));
    // Pasted into a statement, this key would match every row. Bound as a value it matches none,
    // and the 5 below survives.
    store.DeleteKey("' OR 1=1 --");
    EXPECT_EQ(store.GetInt("InventoryNewItem' OR '1'='1"), 5);
}

TEST_F(SettingsStoreTest, UnsavedWritesSurviveAKilledProcess) {
    {
        SettingsStore store(mDir);
        // These older values make the result telling: the child must replace the 1 with 1234 and
        // remove this key.
        store.SetString("Removed", "x");
        store.SetInt("Coins", 1);
    }
    const pid_t child = SpawnChild("write-then-die", mDir);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by SIGKILL shows that the child got through its writes; a failed exec or an unknown
    // mode would end in an exit code.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    SettingsStore store(mDir);
    EXPECT_EQ(store.GetInt("Coins"), 1234);
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(store.GetString("UserDataKey"), "{\"Name\":\"Ada\"}");
    EXPECT_FALSE(store.HasKey("Removed"));
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(SettingsStoreTest, KillMidWriteKeepsEveryEarlierWrite) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = SpawnChild("write-forever", mDir, ready[1]);
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking for ever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // Another 20 ms of writing lets the kill land at an arbitrary point in a round.
    usleep(20000);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    SettingsStore store(mDir);
    ASSERT_TRUE(mErrors.empty()) << mErrors.front();
    const int count = store.GetInt("count");
    ASSERT_GT(count, 50);
    // Every write the child finished is there, intact; at most the one in flight is missing.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(store.GetString("key" + std::to_string(i)), std::string(200, static_cast<char>('a' + i % 26))) << i;
    // The kill may fall between a key and its count. With a count of 60, key0 to key59 must exist,
    // key60 may, and key61 cannot.
    EXPECT_FALSE(store.HasKey("key" + std::to_string(count + 1)));
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    const auto garbage = [](const fs::path& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
    };
    const auto damagedPages = [](const fs::path& file) {
        // Keep the valid header, scribble over the pages behind it.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // The SQLite file header takes up the first 100 bytes.
        f.seekp(100);
        f << std::string(8000, '\xff');
    };
    const auto truncatedHeader = [](const fs::path& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "SQLite format 3";
    };
    // A valid database whose settings table has the wrong columns. The side files go too, so that
    // the old log is not applied to the new file.
    const auto foreignTable = [](const fs::path& file) {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE settings (a, b, c)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // The plus turns each lambda into a plain function pointer, giving the four one common type
    // for the list.
    for (const auto& damage : {+garbage, +damagedPages, +truncatedHeader, +foreignTable}) {
        fs::remove_all(mDir);
        mErrors.clear();
        {
            SettingsStore store(mDir);
            for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
            store.Save();
        }
        const fs::path file = mDir / "settings.db";
        damage(file);
        {
            SettingsStore store(mDir);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(mErrors.empty());
            // Old values are not salvaged: the replacement store is empty and answers with the
            // default.
            EXPECT_EQ(store.GetInt("k1", -1), -1);
            store.SetInt("fresh", 3);
        }
        int moved = 0;
        for (const auto& entry : fs::directory_iterator(mDir))
            moved += entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
        EXPECT_GE(moved, 1);
        EXPECT_EQ(SettingsStore(mDir).GetInt("fresh"), 3); // the new file works across reopen
    }
}

TEST_F(SettingsStoreTest, FileLockedByAnotherProcessIsLeftAlone) {
    { SettingsStore(mDir).SetInt("kept", 7); }
    const fs::path file = mDir / "settings.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // A second connection in this process plays the other program. In exclusive locking mode it
    // holds the file until it is closed, not just until the commit, so both calls below must
    // precede the final reopening.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        SettingsStore store(mDir);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(mErrors.empty());
    }
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (const auto& entry : fs::directory_iterator(mDir))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    EXPECT_EQ(SettingsStore(mDir).GetInt("kept"), 7);
}

TEST_F(SettingsStoreTest, UnusableFolderFallsBackToMemory) {
    fs::create_directories(mDir);
    // A plain file where a parent folder is needed makes creating the path fail whatever the
    // user's permissions.
    std::ofstream(mDir / "not-a-folder") << "x";
    SettingsStore store(mDir / "not-a-folder" / "data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(mErrors.empty());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // There is no file to save to here; the call only has to return.
    store.Save();
}

TEST_F(SettingsStoreTest, SharedStoreLivesInTheStartUpFolder) {
    SettingsStore::StartShared(mDir);
    SettingsStore::Shared().SetInt("LastCameraSetting", 2);
    EXPECT_EQ(SettingsStore::Shared().FilePath(), mDir / "settings.db");
    // The shared store is stopped first, so the value read next comes from the file.
    SettingsStore::StopShared();
    EXPECT_EQ(SettingsStore(mDir).GetInt("LastCameraSetting"), 2);
}
