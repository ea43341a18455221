#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Quendra {

// All of the service's state in one SQLite file ("service.db" in the data folder, write-ahead mode): every
// store is a set of its tables. One connection, taken by one request at a time for the whole of its
// transaction, so a request's changes commit together or not at all and two requests never interleave.
// On the first start beside the older one-file-per-store layout, those files are copied in once.
class ServiceDatabase {
public:
    // Opens or creates the database and its tables; throws std::runtime_error when it cannot.
    explicit ServiceDatabase(const std::filesystem::path& dataFolder);
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    sqlite3* Handle() const { return mDb; }
    // Held by a request through its transaction and by a store for one call; the same thread may take it again.
    std::recursive_mutex& Mutex() { return mMutex; }

    // One request's transaction: begun on construction (the database is held until it ends), rolled back
    // unless Commit was called.
    class Transaction {
    public:
        explicit Transaction(ServiceDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        ServiceDatabase& mDatabase;
        std::unique_lock<std::recursive_mutex> mLock;
        bool mOpen = true;
    };

    // A store's several statements as one step: inside a request it is part of the request's transaction
    // (and undone alone when it throws); outside one it commits on its own. Hold Mutex() around it.
    class Savepoint {
    public:
        explicit Savepoint(sqlite3* db);
        ~Savepoint();
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;
        void Release();

    private:
        sqlite3* mDb;
        bool mOpen = true;
    };

    // The file's name in the data folder.
    static constexpr const char* FileName = "service.db";

private:
    void CreateSchema();
    void MoveOldFiles(const std::filesystem::path& dataFolder);
    void CopyOldTable(const std::string& from, const std::string& to);
    void MoveOldSessions();
    void CheckpointLoop(std::filesystem::path file);

    std::recursive_mutex mMutex;
    sqlite3* mDb = nullptr;
    // Copies the write-ahead log into the file on a connection of its own, so no request waits on its disk writes.
    std::mutex mCheckpointMutex;
    std::condition_variable mCheckpointWake;
    bool mStopping = false;
    std::thread mCheckpointer;
};

} // namespace Quendra
