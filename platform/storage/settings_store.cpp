#include "platform/storage/settings_store.h"
#include "platform/core/service_locator.h"

#include "platform/core/console.h"
#include "platform/core/date_time_format.h"

#include <sqlite3.h>

#include <system_error>

namespace Quendra {

// Prepared once per connection; every value reaches SQL as a bound parameter.
struct SettingsStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {get, set, has, remove, removeAll}) sqlite3_finalize(s);
    }
};

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

void LogError(std::string_view what, std::string_view detail) {
    Console::Error("SettingsStore: " + std::string(what) + ": " + std::string(detail));
}

// Runs one statement to its end; the first row's first column, if any, goes to firstValue.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (firstValue != nullptr && firstValue->empty()) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

SettingsStore::SettingsStore() { OpenInMemory(); }

SettingsStore::SettingsStore(const std::filesystem::path& dataFolder, std::string_view fileName) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    mPath = dataFolder / std::string(fileName);
    const int rc = TryOpen(mPath);
    if (rc == SQLITE_OK) return;
    // Only a file with damaged content is moved aside; one that is locked by another process, not
    // readable or writable, or on a full disk is left as it is.
    const int primary = rc & 0xff;
    const bool damaged = primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_PERM &&
                         primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR &&
                         primary != SQLITE_FULL && primary != SQLITE_NOMEM && primary != SQLITE_AUTH;
    if (damaged && MoveAside(sqlite3_errstr(rc)) && TryOpen(mPath) == SQLITE_OK) return;
    LogError("cannot use " + mPath.string(), "settings last for this run only");
    OpenInMemory();
}

SettingsStore::~SettingsStore() {
    if (mPersistent) Save();
    Close();
}

int SettingsStore::TryOpen(const std::filesystem::path& path) {
    Close();
    int rc =
        sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string check;
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(mDb, 2000);
    if (rc == SQLITE_OK) rc = Exec(mDb, "PRAGMA journal_mode=WAL", &check);
    if (rc == SQLITE_OK && check != "wal") rc = SQLITE_CANTOPEN;
    // NORMAL in WAL mode: every commit survives a process kill; Save checkpoints with a sync.
    if (rc == SQLITE_OK) rc = Exec(mDb, "PRAGMA synchronous=NORMAL");
    check.clear();
    if (rc == SQLITE_OK) rc = Exec(mDb, "PRAGMA quick_check", &check);
    if (rc == SQLITE_OK && check != "ok") rc = SQLITE_CORRUPT;
    if (rc == SQLITE_OK) rc = Prepare();
    if (rc != SQLITE_OK) {
        LogError("cannot open " + path.string(), mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc));
        Close();
        return rc;
    }
    mPersistent = true;
    return SQLITE_OK;
}

int SettingsStore::Prepare() {
    int rc = Exec(mDb, kSchema);
    auto statements = std::make_unique<Statements>();
    const struct {
        sqlite3_stmt** slot;
        const char* sql;
    } prepared[] = {
        {&statements->get, "SELECT value FROM settings WHERE key = ?1"},
        {&statements->set,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&statements->has, "SELECT 1 FROM settings WHERE key = ?1"},
        {&statements->remove, "DELETE FROM settings WHERE key = ?1"},
        {&statements->removeAll, "DELETE FROM settings"},
    };
    for (const auto& p : prepared)
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(mDb, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.slot, nullptr);
    if (rc == SQLITE_OK) mStatements = std::move(statements);
    return rc;
}

void SettingsStore::OpenInMemory() {
    Close();
    if (sqlite3_open(":memory:", &mDb) != SQLITE_OK || Prepare() != SQLITE_OK) {
        LogError("cannot open an in-memory store", mDb ? sqlite3_errmsg(mDb) : "out of memory");
        Close();
    }
}

void SettingsStore::Close() {
    mStatements.reset();
    if (mDb != nullptr) sqlite3_close_v2(mDb);
    mDb = nullptr;
    mPersistent = false;
}

bool SettingsStore::MoveAside(std::string_view reason) {
    Close();
    const std::string stamp = DateTimeFormat::Format(std::chrono::system_clock::now(), "yyyyMMdd-HHmmss", false);
    const std::filesystem::path aside = mPath.string() + ".corrupt-" + stamp;
    std::error_code ec;
    std::filesystem::rename(mPath, aside, ec);
    // The journal files belong to the moved file: left behind they would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(mPath.string() + suffix, aside.string() + suffix, ignored);
    }
    LogError(mPath.string() + " is unreadable (" + std::string(reason) + ")",
             ec ? "could not move it aside: " + ec.message() : "moved to " + aside.string() + ", starting empty");
    return !ec;
}

void SettingsStore::Fail(int code, std::string_view operation) {
    LogError(std::string(operation) + " failed", mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(code));
}

template <typename Bind>
void SettingsStore::Write(sqlite3_stmt* Statements::*statement, std::string_view key, Bind bind,
                          std::string_view operation) {
    std::lock_guard guard(mLock);
    if (!mStatements) return;
    sqlite3_stmt* stmt = mStatements.get()->*statement;
    if (statement != &Statements::removeAll)
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bind(stmt);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) Fail(rc, operation);
}

template <typename ReadValue>
auto SettingsStore::Read(std::string_view key, int wantedType, ReadValue read, decltype(read(nullptr)) fallback) {
    std::lock_guard guard(mLock);
    if (!mStatements) return fallback;
    sqlite3_stmt* stmt = wantedType == 0 ? mStatements->has : mStatements->get;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    auto result = fallback;
    if (rc == SQLITE_ROW && (wantedType == 0 || sqlite3_column_type(stmt, 0) == wantedType)) result = read(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(rc, "read of a setting");
    return result;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    return Read(
        key, SQLITE_INTEGER, [](sqlite3_stmt* s) { return sqlite3_column_int(s, 0); }, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    return Read(
        key, SQLITE_FLOAT, [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); },
        defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(
        key, SQLITE_TEXT,
        [](sqlite3_stmt* s) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        },
        std::string(defaultValue));
}

bool SettingsStore::HasKey(std::string_view key) {
    return Read(
        key, 0, [](sqlite3_stmt*) { return true; }, false);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Write(
        &Statements::set, key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); }, "write of a setting");
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Write(
        &Statements::set, key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); },
        "write of a setting");
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(
        &Statements::set, key,
        [value](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        },
        "write of a setting");
}

void SettingsStore::DeleteKey(std::string_view key) {
    Write(
        &Statements::remove, key, [](sqlite3_stmt*) {}, "delete of a setting");
}

void SettingsStore::DeleteAll() {
    Write(
        &Statements::removeAll, {}, [](sqlite3_stmt*) {}, "delete of every setting");
}

void SettingsStore::Save() {
    std::lock_guard guard(mLock);
    if (!mPersistent) return;
    // A FULL checkpoint syncs the log and copies it into the main file.
    int logFrames = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copied);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) Fail(rc, "save of the settings");
}

SettingsStore& SettingsStore::Shared() { return ServiceLocator::Get<SettingsStore>("SettingsStore"); }

namespace {
// The store StartShared opened, provided until StopShared.
std::unique_ptr<SettingsStore> gStarted;
std::mutex gStartedLock;
} // namespace

void SettingsStore::StartShared(const std::filesystem::path& dataFolder) {
    std::lock_guard guard(gStartedLock);
    ServiceLocator::Withdraw(gStarted.get());
    gStarted.reset();
    gStarted = std::make_unique<SettingsStore>(dataFolder);
    ServiceLocator::Provide(gStarted.get());
}

void SettingsStore::StopShared() {
    std::lock_guard guard(gStartedLock);
    ServiceLocator::Withdraw(gStarted.get());
    gStarted.reset();
}

} // namespace Quendra
