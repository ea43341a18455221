/*
 * Wraps the SQLite C interface so that statements are released by scope and failures to prepare or
 * step become exceptions. A Statement is prepared on construction, bound, stepped, and then read
 * column by column while a row is current. OpenDatabase returns a raw handle that the caller owns
 * and must close after its statements are gone.
 */
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quendra {

// A prepared SQLite statement that finalises itself; values are bound, never spliced into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
    }
    // Also ends a query left before its last row, as when a caller steps once just to see whether
    // a row exists.
    ~Statement() { sqlite3_finalize(mStmt); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Indexes count from 1, matching ?1 in the text. SQLITE_TRANSIENT has SQLite copy the text at
    // once, so a temporary string may be gone before Step.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(mStmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(mStmt, index, value);
        return *this;
    }
    // Without this overload a 32-bit argument would be ambiguous between the 64-bit and the double
    // one.
    Statement& Bind(int index, std::int32_t value) { return Bind(index, std::int64_t{value}); }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(mStmt, index, value);
        return *this;
    }
    Statement& BindNull(int index) {
        sqlite3_bind_null(mStmt, index);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(mStmt);
        if (rc == SQLITE_ROW) return true;
        // A write without result rows ends in SQLITE_DONE on its first step, so false there means
        // it ran, not that it failed.
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(sqlite3_db_handle(mStmt)));
        return false;
    }
    // Columns count from 0, unlike Bind's indexes. NULL comes back as an empty string; IsNull
    // tells the two apart.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(mStmt, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(mStmt, column); }
    bool IsNull(int column) const { return sqlite3_column_type(mStmt, column) == SQLITE_NULL; }
    double Real(int column) const { return sqlite3_column_double(mStmt, column); }

private:
    sqlite3_stmt* mStmt = nullptr;
};

// Runs statements without values (schema, pragmas); throws std::runtime_error naming `what`.
inline void ExecSql(sqlite3* db, const char* sql, const std::string& what = "service store") {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, because the message is SQLite's allocation and is freed before the throw.
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(what + ": " + text);
    }
}

// Opens or creates a store's file (and its folder) in write-ahead mode with a busy time-out; throws std::runtime_error naming `what`.
inline sqlite3* OpenDatabase(const std::filesystem::path& file, const std::string& what) {
    std::error_code ec;
    // A folder that cannot be made does not throw here; the open below then fails and reports the
    // path.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open can still leave a handle to close, and its message must be copied before
        // that.
        sqlite3_close(db);
        throw std::runtime_error(what + ": cannot open " + file.string() + ": " + error);
    }
    sqlite3_busy_timeout(db, 2000);
    try {
        ExecSql(db, "PRAGMA journal_mode=WAL", what);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace Quendra
