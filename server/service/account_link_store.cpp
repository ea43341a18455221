/*
 * Answers which guest account a provider identity is linked to and records new links, with one
 * table for links and one for pending merge notices. Link writes to both, and TakeMergeNotice
 * later removes the notice. The queries hold the database's own mutex throughout, so the database
 * must outlive the store.
 */
#include "server/service/account_link_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

AccountLinkStore::AccountLinkStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

AccountLinkStore::~AccountLinkStore() = default;

std::optional<std::string> AccountLinkStore::LinkedAccount(std::int32_t provider, const std::string& identity) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT user_id FROM account_links WHERE provider = ?1 AND identity = ?2");
    s.Bind(1, provider).Bind(2, identity);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

bool AccountLinkStore::HasLink(const std::string& userId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT 1 FROM account_links WHERE user_id = ?1");
    s.Bind(1, userId);
    return s.Step();
}

bool AccountLinkStore::Link(std::int32_t provider, const std::string& identity, const std::string& userId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "INSERT OR IGNORE INTO account_links (provider, identity, user_id) VALUES (?1, ?2, ?3)");
    s.Bind(1, provider).Bind(2, identity).Bind(3, userId).Step();
    // An ignored insert changes no row. The count is that of the connection's latest write, so it
    // must be read under the same lock and before the notice is inserted.
    if (sqlite3_changes(mDb) == 0) return false;
    Statement notice(mDb, "INSERT OR IGNORE INTO merge_notices (user_id) VALUES (?1)");
    notice.Bind(1, userId).Step();
    return true;
}

bool AccountLinkStore::TakeMergeNotice(const std::string& userId) {
    std::lock_guard lock(mMutex);
    // Deleting and counting under one lock lets a single caller see true for a notice.
    Statement s(mDb, "DELETE FROM merge_notices WHERE user_id = ?1");
    s.Bind(1, userId).Step();
    return sqlite3_changes(mDb) > 0;
}

} // namespace Quendra
