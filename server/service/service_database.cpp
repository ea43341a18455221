#include "server/service/service_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>
#include "server/service/session_store.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

// One table of the database, and where the older layout kept it (its own file and name there).
struct TableDef {
    const char* Name;
    const char* Columns;
    const char* OldFile;
    const char* OldName;
};

// Every table. A new table is one line here; a column added to a table that exists in players' files
// is a line of Columns below as well.
const TableDef Tables[] = {
    {"accounts",
     "user_id TEXT PRIMARY KEY, provider INTEGER NOT NULL, identity TEXT NOT NULL, name TEXT NOT NULL, locale TEXT "
     "NOT NULL, chips INTEGER NOT NULL, gold INTEGER NOT NULL, xp INTEGER NOT NULL, elo REAL NOT NULL, player_state "
     "INTEGER NOT NULL, matches_won INTEGER NOT NULL, UNIQUE(provider, identity)",
     "accounts.db", "accounts"},
    // Tokens by their digest, never in the clear; the older layout's clear tokens are not moved: their
    // players log in again.
    {"session_tokens",
     "digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, last_used INTEGER NOT NULL, retired INTEGER NOT NULL DEFAULT 0",
     nullptr, nullptr},
    // A result's reply is kept so the same result posted again is answered alike.
    {"results", "request_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, won INTEGER NOT NULL, reply TEXT", "accounts.db",
     "results"},
    // Every change of a wallet, so each balance can be told from its credits and debits.
    {"ledger",
     "entry INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, chips INTEGER NOT NULL, gold INTEGER NOT NULL, "
     "reason TEXT NOT NULL",
     nullptr, nullptr},
    // What a request sent with a request id answered, so a retry of it is answered the same, not applied again.
    {"request_outcomes",
     "user_id TEXT NOT NULL, request_id TEXT NOT NULL, route TEXT NOT NULL, status INTEGER NOT NULL, data TEXT NOT "
     "NULL, at REAL NOT NULL, PRIMARY KEY(user_id, request_id)",
     nullptr, nullptr},
    {"items",
     "user_id TEXT NOT NULL, item_id TEXT NOT NULL, amount INTEGER NOT NULL, equipped INTEGER NOT NULL, auto_recharge "
     "INTEGER, expire_time TEXT NOT NULL, PRIMARY KEY(user_id, item_id)",
     "inventory.db", "items"},
    // An account whose starter items were given; an account that sold or lost them all is not seeded again.
    {"seeded", "user_id TEXT PRIMARY KEY", "inventory.db", "seeded"},
    {"receipts", "transaction_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, reply TEXT", "inventory.db", "receipts"},
    {"standings_results",
     "request_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, won INTEGER NOT NULL, game_type INTEGER NOT NULL, at REAL "
     "NOT NULL",
     "standings.db", "results"},
    {"players", "user_id TEXT PRIMARY KEY, joined INTEGER NOT NULL, rated INTEGER NOT NULL DEFAULT 0", "standings.db",
     "players"},
    {"trophies_told", "user_id TEXT NOT NULL, trophy_type INTEGER NOT NULL, PRIMARY KEY (user_id, trophy_type)",
     "standings.db", "trophies_told"},
    // A friendship is two rows (one each way); a request is one row from the asking account.
    {"relations",
     "from_id TEXT NOT NULL, to_id TEXT NOT NULL, kind INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY(from_id, "
     "to_id)",
     "social.db", "relations"},
    {"duels",
     "duel_id TEXT PRIMARY KEY, from_id TEXT NOT NULL, to_id TEXT NOT NULL, game_type INTEGER NOT NULL, sent REAL NOT "
     "NULL, answered INTEGER NOT NULL",
     "social.db", "duels"},
    {"chat_lines",
     "line INTEGER PRIMARY KEY AUTOINCREMENT, from_id TEXT NOT NULL, to_id TEXT NOT NULL, text TEXT NOT NULL, sent "
     "REAL NOT NULL",
     "social.db", "chat_lines"},
    // No notification kind is -1 and no expiry 0; a claimed or deleted item is kept but never listed.
    {"mail",
     "id TEXT PRIMARY KEY, user_id TEXT NOT NULL, kind INTEGER NOT NULL, notification_kind INTEGER NOT NULL, "
     "parameter TEXT NOT NULL, requester_id TEXT NOT NULL, chips INTEGER NOT NULL, gold INTEGER NOT NULL, created "
     "REAL NOT NULL, expires REAL NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0",
     "mail.db", "mail"},
    {"mail_grants", "user_id TEXT NOT NULL, grant_name TEXT NOT NULL, PRIMARY KEY(user_id, grant_name)", "mail.db",
     "mail_grants"},
    {"watched",
     "user_id TEXT NOT NULL, ad_type INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL, last_at REAL NOT "
     "NULL, PRIMARY KEY(user_id, ad_type)",
     "adverts.db", "watched"},
    {"match_video",
     "user_id TEXT PRIMARY KEY, match_id TEXT NOT NULL, ad_type INTEGER NOT NULL, chips INTEGER NOT NULL, claimed "
     "INTEGER NOT NULL",
     "adverts.db", "match_video"},
    {"season_progress", "user_id TEXT PRIMARY KEY, stars INTEGER NOT NULL DEFAULT 0, pass INTEGER NOT NULL DEFAULT 0",
     "progression.db", "season_progress"},
    {"tournament_progress",
     "user_id TEXT NOT NULL, game_type INTEGER NOT NULL, tier INTEGER, round INTEGER, max_tier INTEGER NOT NULL "
     "DEFAULT 0, PRIMARY KEY (user_id, game_type)",
     "progression.db", "tournament_progress"},
    {"missions",
     "user_id TEXT NOT NULL, id TEXT NOT NULL, template INTEGER NOT NULL, progress INTEGER NOT NULL, state INTEGER NOT "
     "NULL, expire INTEGER NOT NULL, PRIMARY KEY (user_id, id)",
     "progression.db", "missions"},
    {"mission_days", "user_id TEXT PRIMARY KEY, replaced_day INTEGER NOT NULL", "progression.db", "mission_days"},
    {"high_low", "user_id TEXT PRIMARY KEY, packet INTEGER NOT NULL, ball INTEGER NOT NULL, completed INTEGER",
     "progression.db", "high_low"},
    {"challenge_steps",
     "user_id TEXT NOT NULL, set_index INTEGER NOT NULL, step INTEGER NOT NULL, stars INTEGER NOT NULL, PRIMARY "
     "KEY(user_id, set_index, step)",
     "challenges.db", "challenge_steps"},
    {"challenge_tickets", "user_id TEXT PRIMARY KEY, tickets INTEGER NOT NULL", "challenges.db", "challenge_tickets"},
    {"tutorial_states", "user_id TEXT PRIMARY KEY, state INTEGER NOT NULL", "challenges.db", "tutorial_states"},
    {"push_rewards", "user_id TEXT NOT NULL, reward_id TEXT NOT NULL, PRIMARY KEY(user_id, reward_id)", "notices.db",
     "push_rewards"},
    {"offer_states",
     "user_id TEXT NOT NULL, offer_id TEXT NOT NULL, state INTEGER NOT NULL, PRIMARY KEY(user_id, offer_id)",
     "notices.db", "offer_states"},
    // The device's push registration (the latest), each room's load time and each lobby entry of a player.
    {"push_registrations",
     "user_id TEXT PRIMARY KEY, push_id TEXT NOT NULL, push_token TEXT NOT NULL, at REAL NOT NULL", nullptr, nullptr},
    {"room_load_times",
     "entry INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, seconds REAL NOT NULL, at REAL "
     "NOT NULL",
     nullptr, nullptr},
    {"lobby_sessions",
     "entry INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, load_time REAL NOT NULL, video_setting INTEGER "
     "NOT NULL, music_setting REAL NOT NULL, sfx_setting INTEGER NOT NULL, record TEXT NOT NULL, at REAL NOT NULL",
     nullptr, nullptr},
    {"account_links",
     "provider INTEGER NOT NULL, identity TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(provider, identity)",
     "account_links.db", "account_links"},
    {"merge_notices", "user_id TEXT PRIMARY KEY", "account_links.db", "merge_notices"},
    {"trophies",
     "user_id TEXT NOT NULL, trophy_type INTEGER NOT NULL, earned_count INTEGER NOT NULL, last_given INTEGER NOT "
     "NULL, told INTEGER NOT NULL, PRIMARY KEY (user_id, trophy_type)",
     "trophies.db", "trophies"},
    {"live_matches",
     "match_id TEXT PRIMARY KEY, player1 TEXT NOT NULL, player2 TEXT NOT NULL, game_type INTEGER NOT NULL, "
     "match_type INTEGER NOT NULL, bet INTEGER NOT NULL, settled INTEGER NOT NULL DEFAULT 0",
     "live_matches.db", "live_matches"},
    {"settings", "user_id TEXT PRIMARY KEY, language INTEGER, flag_shown INTEGER, camera INTEGER", "player_settings.db",
     "settings"},
    {"analytics_records",
     "device_id TEXT NOT NULL, platform TEXT NOT NULL, category TEXT NOT NULL, value TEXT NOT NULL, at TEXT NOT NULL "
     "DEFAULT CURRENT_TIMESTAMP",
     "analytics.db", "records"},
    // How a player's live matches ended early (the realtime session's reports), and the searches for an opponent
    // that timed out into a match against the computer.
    {"match_disconnects",
     "user_id TEXT NOT NULL, match_id TEXT NOT NULL, kind INTEGER NOT NULL, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP",
     nullptr, nullptr},
    {"match_timeouts", "user_id TEXT NOT NULL, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP", nullptr, nullptr},
    // Facts about the database itself (the older files' move).
    {"service_meta", "key TEXT PRIMARY KEY, value TEXT NOT NULL", nullptr, nullptr},
};

// A column a table gained after players' databases were first written; added where it is missing.
struct ColumnDef {
    const char* Table;
    const char* Column;
    const char* Definition;
};
const ColumnDef Columns[] = {
    {"results", "reply", "TEXT"},
    {"receipts", "reply", "TEXT"},
};

// The lookups by account that would otherwise read a whole table.
const char* const Indexes[] = {
    "CREATE INDEX IF NOT EXISTS standings_results_by_user ON standings_results (user_id, at)",
    "CREATE INDEX IF NOT EXISTS results_by_user ON results (user_id)",
    "CREATE INDEX IF NOT EXISTS ledger_by_user ON ledger (user_id)",
    "CREATE INDEX IF NOT EXISTS mail_by_user ON mail (user_id)",
    "CREATE INDEX IF NOT EXISTS session_tokens_by_user ON session_tokens (user_id)",
    "CREATE INDEX IF NOT EXISTS relations_to ON relations (to_id)",
};

std::vector<std::string> ColumnsOf(sqlite3* db, const std::string& schema, const std::string& table) {
    std::vector<std::string> columns;
    Statement s(db, ("SELECT name FROM pragma_table_info(?1, ?2)"));
    s.Bind(1, table).Bind(2, schema);
    while (s.Step()) columns.push_back(s.Text(0));
    return columns;
}

// Names come from the tables above or from a file's own schema; quoted so none is read as SQL.
std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

ServiceDatabase::ServiceDatabase(const std::filesystem::path& dataFolder) {
    mDb = OpenDatabase(dataFolder / FileName, "service database");
    try {
        // A commit is in the log before it is answered; a killed process loses none (a power cut may lose
        // the last ones, never half of one).
        ExecSql(mDb, "PRAGMA synchronous=NORMAL", "service database");
        CreateSchema();
        MoveOldFiles(dataFolder);
        // A retry comes within moments of its request; a week's outcomes are more than enough.
        ExecSql(mDb, "DELETE FROM request_outcomes WHERE at < julianday('now') - 7", "service database");
        ExecSql(mDb, "PRAGMA wal_autocheckpoint=0", "service database");
    } catch (...) {
        sqlite3_close(mDb);
        throw;
    }
    mCheckpointer = std::thread([this, file = dataFolder / FileName] { CheckpointLoop(file); });
}

ServiceDatabase::~ServiceDatabase() {
    {
        const std::lock_guard lock(mCheckpointMutex);
        mStopping = true;
    }
    mCheckpointWake.notify_all();
    mCheckpointer.join();
    sqlite3_close(mDb);
}

void ServiceDatabase::CheckpointLoop(std::filesystem::path file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "quendra_server: no checkpoint connection: %s\n",
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return;
    }
    std::unique_lock lock(mCheckpointMutex);
    while (!mCheckpointWake.wait_for(lock, std::chrono::milliseconds(500), [this] { return mStopping; })) {
        lock.unlock();
        // A passive checkpoint copies what no reader still needs and never holds up a writer.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

void ServiceDatabase::CreateSchema() {
    for (const TableDef& table : Tables)
        ExecSql(mDb, (std::string("CREATE TABLE IF NOT EXISTS ") + table.Name + " (" + table.Columns + ")").c_str(),
                "service database");
    for (const ColumnDef& column : Columns) {
        const auto present = ColumnsOf(mDb, "main", column.Table);
        if (std::find(present.begin(), present.end(), column.Column) != present.end()) continue;
        ExecSql(mDb,
                (std::string("ALTER TABLE ") + column.Table + " ADD COLUMN " + column.Column + " " + column.Definition)
                    .c_str(),
                "service database");
    }
    for (const char* index : Indexes) ExecSql(mDb, index, "service database");
}

// The older layout kept each store in a file of its own. Each file's rows are copied in once, in one
// transaction with the mark that it was (a crash in the middle leaves it to the next start); the files are
// left as they were. A file that cannot be read is logged and left out.
void ServiceDatabase::MoveOldFiles(const std::filesystem::path& dataFolder) {
    std::set<std::string> files;
    for (const TableDef& table : Tables)
        if (table.OldFile) files.insert(table.OldFile);
    for (const std::string& file : files) {
        const auto path = dataFolder / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        {
            Statement done(mDb, "SELECT 1 FROM service_meta WHERE key = ?1");
            done.Bind(1, "moved " + file);
            if (done.Step()) continue;
        }
        // A database is attached outside a transaction only.
        Statement(mDb, "ATTACH DATABASE ?1 AS old").Bind(1, path.string()).Step();
        try {
            ExecSql(mDb, "BEGIN IMMEDIATE", "service database");
            try {
                for (const TableDef& table : Tables)
                    if (table.OldFile && file == table.OldFile) CopyOldTable(table.OldName, table.Name);
                // The ledger starts from the balances the accounts had; signed-in players stay signed in,
                // their tokens now kept by digest.
                if (file == "accounts.db") {
                    MoveOldSessions();
                    ExecSql(mDb,
                            "INSERT INTO ledger (user_id, chips, gold, reason) SELECT user_id, chips, gold, 'opening "
                            "balance' FROM accounts WHERE user_id NOT IN (SELECT user_id FROM ledger)",
                            "service database");
                }
                Statement(mDb, "INSERT INTO service_meta (key, value) VALUES (?1, '1')")
                    .Bind(1, "moved " + file)
                    .Step();
                ExecSql(mDb, "COMMIT", "service database");
            } catch (...) {
                ExecSql(mDb, "ROLLBACK", "service database");
                throw;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quendra_server: the older file %s is left out: %s\n", path.string().c_str(),
                         e.what());
        }
        ExecSql(mDb, "DETACH DATABASE old", "service database");
    }
}

// The columns both have, and the row ids (the items of an account are listed in the order they were got).
void ServiceDatabase::MoveOldSessions() {
    {
        Statement exists(mDb, "SELECT 1 FROM old.sqlite_master WHERE type = 'table' AND name = 'sessions'");
        if (!exists.Step()) return;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Statement old(mDb, "SELECT token, user_id FROM old.sessions");
    while (old.Step()) {
        Statement insert(mDb, "INSERT OR IGNORE INTO session_tokens (digest, user_id, last_used) VALUES (?1, ?2, ?3)");
        insert.Bind(1, SessionStore::DigestOf(old.Text(0))).Bind(2, old.Text(1));
        insert.Bind(3, static_cast<std::int64_t>(now)).Step();
    }
}

void ServiceDatabase::CopyOldTable(const std::string& from, const std::string& to) {
    const auto had = ColumnsOf(mDb, "old", from);
    const auto now = ColumnsOf(mDb, "main", to);
    std::string list;
    for (const std::string& column : had)
        if (std::find(now.begin(), now.end(), column) != now.end()) list += (list.empty() ? "" : ", ") + Quoted(column);
    if (list.empty()) return;
    bool aliasedRowId = false;
    {
        Statement key(mDb, "SELECT 1 FROM pragma_table_info(?1, 'main') WHERE pk = 1 AND upper(type) = 'INTEGER'");
        key.Bind(1, to);
        aliasedRowId = key.Step();
    }
    if (!aliasedRowId) list = "rowid, " + list;
    ExecSql(
        mDb,
        ("INSERT OR IGNORE INTO main." + Quoted(to) + " (" + list + ") SELECT " + list + " FROM old." + Quoted(from))
            .c_str(),
        "service database: moving " + from);
}

ServiceDatabase::Transaction::Transaction(ServiceDatabase& database) : mDatabase(database), mLock(database.mMutex) {
    ExecSql(mDatabase.mDb, "BEGIN IMMEDIATE", "service database");
}

ServiceDatabase::Transaction::~Transaction() {
    if (!mOpen) return;
    char* error = nullptr;
    if (sqlite3_exec(mDatabase.mDb, "ROLLBACK", nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "quendra_server: rollback failed: %s\n", error ? error : "unknown error");
        sqlite3_free(error);
    }
}

void ServiceDatabase::Transaction::Commit() {
    ExecSql(mDatabase.mDb, "COMMIT", "service database");
    mOpen = false;
}

ServiceDatabase::Savepoint::Savepoint(sqlite3* db) : mDb(db) { ExecSql(mDb, "SAVEPOINT store_step", "service store"); }

ServiceDatabase::Savepoint::~Savepoint() {
    if (!mOpen) return;
    // Undoes this step only; the request's transaction (if any) goes on.
    sqlite3_exec(mDb, "ROLLBACK TO store_step; RELEASE store_step", nullptr, nullptr, nullptr);
}

void ServiceDatabase::Savepoint::Release() {
    ExecSql(mDb, "RELEASE store_step", "service store");
    mOpen = false;
}

} // namespace Quendra
