#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quendra {

// The persistent key-value store of stored settings: ints, floats and strings by key, one SQLite file in
// WAL mode. Every Set is committed at once, so killing the process loses at most the write in progress;
// Save also flushes to disk so a power cut keeps it. A file that cannot be read as a healthy store is
// moved aside (logged) and the store starts empty, so reads give their defaults; if no file can be made
// at all the store lives in memory for the run. Reads always go to the database (no cache).
// Safe to call from any thread (calls are serialised).
class SettingsStore {
public:
    // Opens (or creates) `fileName` inside `dataFolder`, creating the folder when missing.
    explicit SettingsStore(const std::filesystem::path& dataFolder, std::string_view fileName = "settings.db");
    // An in-memory store: its settings last for the run. It is also the null store.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the application uses: the one provided to the ServiceLocator (the application's context
    // opens it in the data folder). With none provided it is the null store, in memory, and an error says so
    // once. Use the reference for the current call only: a later provided store shadows it.
    static SettingsStore& Shared();
    // Opens a store in `dataFolder` and provides it until StopShared (or the next StartShared), for tools
    // and tests that close and reopen the store as a restarting application would.
    static void StartShared(const std::filesystem::path& dataFolder);
    static void StopShared();

    // A typed read: the default when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Booleans are stored as the ints 1 and 0; any other int reads as true.
    bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) != 0; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every change so far durable on disk.
    void Save();

    // Where the file is (empty for an in-memory store).
    const std::filesystem::path& FilePath() const { return mPath; }
    // True when the store is backed by its file.
    bool IsPersistent() const { return mPersistent; }

private:
    struct Statements;
    // SQLITE_OK when the file is open and checked; the SQLite result code otherwise.
    int TryOpen(const std::filesystem::path& path);
    int Prepare();
    void OpenInMemory();
    void Close();
    // Renames a damaged file (and its journal) aside; false when it could not be moved.
    bool MoveAside(std::string_view reason);
    // Logs a failed call; the caller goes on with its default.
    void Fail(int code, std::string_view operation);
    template <typename Bind>
    void Write(sqlite3_stmt* Statements::*statement, std::string_view key, Bind bind, std::string_view operation);
    template <typename Read>
    auto Read(std::string_view key, int wantedType, Read read, decltype(read(nullptr)) fallback);

    std::mutex mLock;
    std::filesystem::path mPath;
    bool mPersistent = false;
    sqlite3* mDb = nullptr;
    std::unique_ptr<Statements> mStatements;
};

} // namespace Quendra
