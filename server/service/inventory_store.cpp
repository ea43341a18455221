/*
 * Keeps each account's items as rows of the service's database and hands them out as whole lists.
 * Items and Update take the database's shared mutex, open a savepoint and go through LoadLocked,
 * which seeds a new account, and SaveLocked, which replaces the stored list. The receipt methods
 * work on a separate table: a transaction is recorded first, and its reply is attached afterwards,
 * so a resend can be given the same answer.
 */
#include "server/service/inventory_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

InventoryStore::InventoryStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

InventoryStore::~InventoryStore() = default;

// Callers hold the mutex and an open savepoint, since the first load of an account writes. The
// seeded row, not an empty item list, decides whether the starter is given, so an account that has
// lost all its items is not seeded again.
std::vector<OwnedItem> InventoryStore::LoadLocked(const std::string& userId, const std::vector<OwnedItem>& starter) {
    {
        Statement seeded(mDb, "SELECT 1 FROM seeded WHERE user_id = ?1");
        seeded.Bind(1, userId);
        if (!seeded.Step()) {
            SaveLocked(userId, starter);
            Statement mark(mDb, "INSERT INTO seeded (user_id) VALUES (?1)");
            mark.Bind(1, userId);
            mark.Step();
        }
    }
    std::vector<OwnedItem> items;
    Statement s(
        mDb,
        "SELECT item_id, amount, equipped, auto_recharge, expire_time FROM items WHERE user_id = ?1 ORDER BY rowid");
    s.Bind(1, userId);
    while (s.Step()) {
        OwnedItem item;
        item.ItemId = s.Text(0);
        item.Amount = static_cast<std::int32_t>(s.Int(1));
        item.Equipped = s.Int(2) != 0;
        if (!s.IsNull(3)) item.AutoRecharge = static_cast<std::int32_t>(s.Int(3));
        item.ExpireTime = s.Text(4);
        items.push_back(std::move(item));
    }
    return items;
}

// Deletes and reinserts the rows in list order, the order LoadLocked reads back by rowid. An empty
// list leaves the account with no items.
void InventoryStore::SaveLocked(const std::string& userId, const std::vector<OwnedItem>& items) {
    Statement clear(mDb, "DELETE FROM items WHERE user_id = ?1");
    clear.Bind(1, userId);
    clear.Step();
    for (const OwnedItem& item : items) {
        Statement insert(mDb,
                         "INSERT INTO items (user_id, item_id, amount, equipped, auto_recharge, expire_time)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, userId)
            .Bind(2, item.ItemId)
            .Bind(3, std::int64_t{item.Amount})
            .Bind(4, std::int64_t{item.Equipped ? 1 : 0});
        // Left unbound, the parameter is NULL in SQLite, which LoadLocked turns back into an empty
        // optional.
        if (item.AutoRecharge) insert.Bind(5, std::int64_t{*item.AutoRecharge});
        insert.Bind(6, item.ExpireTime);
        insert.Step();
    }
}

std::vector<OwnedItem> InventoryStore::Items(const std::string& userId, const std::vector<OwnedItem>& starter) {
    const std::lock_guard lock(mMutex);
    ServiceDatabase::Savepoint step(mDb);
    auto items = LoadLocked(userId, starter);
    step.Release();
    return items;
}

bool InventoryStore::Update(const std::string& userId, const std::vector<OwnedItem>& starter,
                            const std::function<bool(std::vector<OwnedItem>&)>& change) {
    const std::lock_guard lock(mMutex);
    ServiceDatabase::Savepoint step(mDb);
    auto items = LoadLocked(userId, starter);
    // Runs with the mutex held and works on a copy; if it returns false the edits are dropped, but
    // a first-time seeding is still released.
    const bool changed = change(items);
    if (changed) SaveLocked(userId, items);
    step.Release();
    return changed;
}

bool InventoryStore::RecordReceipt(const std::string& transactionId, const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement insert(mDb, "INSERT OR IGNORE INTO receipts (transaction_id, user_id) VALUES (?1, ?2)");
    insert.Bind(1, transactionId).Bind(2, userId);
    insert.Step();
    // An ignored duplicate changes no row, so the count is 0. The lock must still be held here,
    // because the count belongs to the connection that other stores share.
    return sqlite3_changes(mDb) == 1;
}

std::optional<std::string> InventoryStore::ReceiptReply(const std::string& transactionId, const std::string& userId) {
    const std::lock_guard lock(mMutex);
    // A transaction recorded without a reply yet gives nullopt, just like an unknown one or
    // another account's.
    Statement s(mDb, "SELECT reply FROM receipts WHERE transaction_id = ?1 AND user_id = ?2 AND reply IS NOT NULL");
    s.Bind(1, transactionId).Bind(2, userId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void InventoryStore::SetReceiptReply(const std::string& transactionId, const std::string& userId,
                                     const std::string& reply) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "UPDATE receipts SET reply = ?3 WHERE transaction_id = ?1 AND user_id = ?2");
    s.Bind(1, transactionId).Bind(2, userId).Bind(3, reply).Step();
}

} // namespace Quendra
