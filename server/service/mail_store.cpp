/*
 * Keeps mailbox items as rows of the mail table and one-time grants as rows of mail_grants.
 * Claiming and deleting only set flags on a row, and the reads filter on those flags and on the
 * expiry time the caller passes in. Each operation holds the database's own mutex from start to
 * end, so a check and the write that follows it, or a write and its change count, are not split by
 * another user of that mutex.
 */
#include "server/service/mail_store.h"

#include "platform/json/guid.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

// The order matters: Read picks the columns by position, so a change here needs the same change
// there.
constexpr const char* kColumns =
    "id, user_id, kind, notification_kind, parameter, requester_id, chips, gold, created, expires";

MailStore::Item Read(const Statement& s) {
    MailStore::Item item;
    item.Id = s.Text(0);
    item.UserId = s.Text(1);
    item.Kind = static_cast<std::int32_t>(s.Int(2));
    // An absent notification kind is stored as -1 and an absent expiry as 0; Read turns both back
    // into empty optionals.
    if (s.Int(3) >= 0) item.NotificationKind = static_cast<std::int32_t>(s.Int(3));
    item.Parameter = s.Text(4);
    item.RequesterId = s.Text(5);
    item.Chips = s.Int(6);
    item.Gold = s.Int(7);
    item.Created = s.Real(8);
    if (s.Real(9) > 0) item.Expires = s.Real(9);
    return item;
}

} // namespace

// Only a reference to the mutex and a raw handle are kept, so the database must outlive the store.
MailStore::MailStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

MailStore::~MailStore() = default;

std::string MailStore::Add(Item& item) {
    const std::lock_guard lock(mMutex);
    // Overwrites any id the caller had set.
    item.Id = Guid::NewGuid().ToString();
    Statement s(mDb,
                "INSERT INTO mail (id, user_id, kind, notification_kind, parameter, requester_id, chips, gold, "
                "created, expires)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    s.Bind(1, item.Id)
        .Bind(2, item.UserId)
        .Bind(3, std::int64_t{item.Kind})
        .Bind(4, std::int64_t{item.NotificationKind.value_or(-1)});
    s.Bind(5, item.Parameter).Bind(6, item.RequesterId).Bind(7, item.Chips).Bind(8, item.Gold).Bind(9, item.Created);
    s.Bind(10, item.Expires.value_or(0.0));
    s.Step();
    return item.Id;
}

std::vector<MailStore::Item> MailStore::ItemsOf(const std::string& userId, double nowSeconds) {
    const std::lock_guard lock(mMutex);
    std::vector<Item> items;
    // An item expires at the exact moment: with expires = 100 it is listed at 99.9 but not at 100.
    // The rowid settles the order of items created at the same time.
    Statement s(mDb, (std::string("SELECT ") + kColumns +
                      " FROM mail WHERE user_id = ?1 AND claimed = 0 AND deleted = 0 AND (expires = 0 OR expires > ?2) "
                      "ORDER BY created, rowid")
                         .c_str());
    s.Bind(1, userId).Bind(2, nowSeconds);
    while (s.Step()) items.push_back(Read(s));
    return items;
}

std::optional<MailStore::Item> MailStore::Claim(const std::string& userId, const std::string& id, double nowSeconds) {
    const std::lock_guard lock(mMutex);
    // Looks only for kind 2 and repeats the filters of ItemsOf, so an id that is foreign, expired,
    // deleted or already claimed gives an empty result and changes nothing.
    Statement find(mDb, (std::string("SELECT ") + kColumns +
                         " FROM mail WHERE id = ?1 AND user_id = ?2 AND kind = 2 AND claimed = 0 AND deleted = 0 AND "
                         "(expires = 0 OR expires > ?3)")
                            .c_str());
    find.Bind(1, id).Bind(2, userId).Bind(3, nowSeconds);
    if (!find.Step()) return std::nullopt;
    Item item = Read(find);
    // Runs under the same lock as the search, so two claims of one item through this store cannot
    // both find it unclaimed.
    Statement mark(mDb, "UPDATE mail SET claimed = 1 WHERE id = ?1");
    mark.Bind(1, id);
    mark.Step();
    return item;
}

int MailStore::Delete(const std::string& userId, const std::vector<std::string>& ids) {
    const std::lock_guard lock(mMutex);
    int count = 0;
    for (const auto& id : ids) {
        Statement s(mDb, "UPDATE mail SET deleted = 1 WHERE id = ?1 AND user_id = ?2 AND deleted = 0");
        s.Bind(1, id).Bind(2, userId);
        s.Step();
        // Adds 1 for a row just marked and 0 for an unknown, foreign or already deleted id, so an
        // id listed twice counts once.
        count += sqlite3_changes(mDb);
    }
    return count;
}

bool MailStore::FirstGrant(const std::string& userId, const std::string& grant) {
    const std::lock_guard lock(mMutex);
    // Relies on the table refusing a second row for the same account and grant: the ignored insert
    // then changes no row, and the result is false.
    Statement s(mDb, "INSERT OR IGNORE INTO mail_grants (user_id, grant_name) VALUES (?1, ?2)");
    s.Bind(1, userId).Bind(2, grant);
    s.Step();
    return sqlite3_changes(mDb) > 0;
}

} // namespace Quendra
