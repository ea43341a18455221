/*
 * Keeps accounts, match results and a ledger of wallet changes in SQLite, over a connection and
 * mutex borrowed from the ServiceDatabase. Public methods take the lock, then bind and step their
 * statements; the helpers ending in Locked take none and rely on the caller holding it. The paths
 * that change chips or gold also write a ledger row, so the two tables tell the same story.
 * Results are keyed by request id, which lets a repeated post be recognised and answered with the
 * reply saved for it.
 */
#include "server/service/account_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include "platform/json/guid.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

constexpr std::int64_t StartingChips = 5000;
constexpr std::int64_t StartingGold = 20;

} // namespace

// The mutex is kept by reference and the handle as a plain pointer, so the database must outlive
// this store.
AccountStore::AccountStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

AccountStore::~AccountStore() = default;

// Columns are read by position, from 0, while parameters are bound from 1. Adding or moving a
// column in the SELECT means renumbering the reads below it.
std::optional<Account> AccountStore::GetLocked(const std::string& userId) {
    Statement s(mDb,
                "SELECT user_id, name, provider, chips, gold, xp, elo, player_state, locale, matches_won, identity"
                " FROM accounts WHERE user_id = ?1");
    s.Bind(1, userId);
    if (!s.Step()) return std::nullopt;
    Account a;
    a.UserId = s.Text(0);
    a.Name = s.Text(1);
    a.Provider = static_cast<std::int32_t>(s.Int(2));
    a.Chips = s.Int(3);
    a.Gold = s.Int(4);
    a.XP = static_cast<std::int32_t>(s.Int(5));
    a.Elo = s.Real(6);
    a.PlayerState = static_cast<std::int32_t>(s.Int(7));
    a.Locale = s.Text(8);
    a.MatchesWon = static_cast<std::int32_t>(s.Int(9));
    a.Identity = s.Text(10);
    return a;
}

std::optional<Account> AccountStore::Get(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    return GetLocked(userId);
}

std::optional<Account> AccountStore::Find(std::int32_t provider, const std::string& identity) {
    const std::lock_guard lock(mMutex);
    Statement find(mDb, "SELECT user_id FROM accounts WHERE provider = ?1 AND identity = ?2");
    find.Bind(1, std::int64_t{provider}).Bind(2, identity);
    if (!find.Step()) return std::nullopt;
    return GetLocked(find.Text(0));
}

Account AccountStore::FindOrCreate(std::int32_t provider, const std::string& identity, const std::string& name,
                                   const std::string& locale, bool& created) {
    // One lock covers both the lookup and the insert, so two first logins with the same identity
    // cannot both miss and create two accounts.
    const std::lock_guard lock(mMutex);
    created = false;
    {
        Statement find(mDb, "SELECT user_id FROM accounts WHERE provider = ?1 AND identity = ?2");
        find.Bind(1, std::int64_t{provider}).Bind(2, identity);
        if (find.Step())
            if (auto account = GetLocked(find.Text(0))) return *account;
    }
    const std::string userId = Guid::NewGuid().ToString();
    // The literals for xp, elo, player_state and matches_won equal the defaults of the Account
    // struct.
    Statement insert(mDb,
                     "INSERT INTO accounts (user_id, provider, identity, name, locale, chips, gold, xp, elo,"
                     " player_state, matches_won) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 1000.0, 0, 0)");
    insert.Bind(1, userId).Bind(2, std::int64_t{provider}).Bind(3, identity).Bind(4, name).Bind(5, locale);
    insert.Bind(6, StartingChips).Bind(7, StartingGold);
    insert.Step();
    AddLedgerLocked(userId, StartingChips, StartingGold, "starting wallet");
    created = true;
    // Reads the row back so the caller gets what was stored; the dereference relies on the insert
    // above having made it.
    return *GetLocked(userId);
}

void AccountStore::RaisePlayerState(const std::string& userId, std::int32_t state) {
    const std::lock_guard lock(mMutex);
    // The comparison sits in the WHERE clause, so with 3 stored, a call with 2 or 3 matches no
    // row. An unknown user is a silent no-op too.
    Statement s(mDb, "UPDATE accounts SET player_state = ?2 WHERE user_id = ?1 AND player_state < ?2");
    s.Bind(1, userId).Bind(2, std::int64_t{state});
    s.Step();
}

bool AccountStore::RecordResult(const std::string& requestId, const std::string& userId, bool won, std::int64_t chips,
                                std::int32_t xp) {
    const std::lock_guard lock(mMutex);
    {
        Statement seen(mDb, "SELECT 1 FROM results WHERE request_id = ?1");
        seen.Bind(1, requestId);
        if (seen.Step()) return false;
    }
    const auto before = GetLocked(userId);
    // An unknown account also gives false, before anything is written, so its request id stays
    // unrecorded.
    if (!before) return false;
    // The result row, the balance update and the ledger line belong together; Release comes only
    // after all three have been stepped.
    ServiceDatabase::Savepoint step(mDb);
    Statement insert(mDb, "INSERT INTO results (request_id, user_id, won) VALUES (?1, ?2, ?3)");
    insert.Bind(1, requestId).Bind(2, userId).Bind(3, std::int64_t{won ? 1 : 0});
    insert.Step();
    // A loss never takes the wallet below 0: the ledger has what was really taken.
    const std::int64_t applied = std::max<std::int64_t>(0, before->Chips + chips) - before->Chips;
    // With 300 chips and a loss of 500, applied is max(0, -200) - 300 = -300, so the balance lands
    // on exactly 0 and the ledger shows -300. A win of 500 passes through unchanged.
    Statement update(mDb,
                     "UPDATE accounts SET chips = chips + ?2, xp = xp + ?3, matches_won = matches_won + ?4"
                     " WHERE user_id = ?1");
    update.Bind(1, userId).Bind(2, applied).Bind(3, std::int64_t{xp}).Bind(4, std::int64_t{won ? 1 : 0});
    update.Step();
    AddLedgerLocked(userId, applied, 0, "result " + requestId);
    step.Release();
    return true;
}

std::optional<std::string> AccountStore::ResultReply(const std::string& requestId, const std::string& userId) {
    const std::lock_guard lock(mMutex);
    // None covers several cases: no such result, one belonging to another account, or one whose
    // reply has not been set yet.
    Statement s(mDb, "SELECT reply FROM results WHERE request_id = ?1 AND user_id = ?2 AND reply IS NOT NULL");
    s.Bind(1, requestId).Bind(2, userId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void AccountStore::SetResultReply(const std::string& requestId, const std::string& userId, const std::string& reply) {
    const std::lock_guard lock(mMutex);
    // The first reply stays; later calls match no row because reply is no longer null.
    Statement s(mDb, "UPDATE results SET reply = ?3 WHERE request_id = ?1 AND user_id = ?2 AND reply IS NULL");
    s.Bind(1, requestId).Bind(2, userId).Bind(3, reply).Step();
}

void AccountStore::AddLedgerLocked(const std::string& userId, std::int64_t chips, std::int64_t gold,
                                   const std::string& reason) {
    // A change of nothing leaves no line, for instance a loss recorded against a wallet already at
    // 0.
    if (chips == 0 && gold == 0) return;
    Statement s(mDb, "INSERT INTO ledger (user_id, chips, gold, reason) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, userId).Bind(2, chips).Bind(3, gold).Bind(4, reason).Step();
}

std::optional<Account> AccountStore::ChangeWallet(const std::string& userId, std::int64_t chips, std::int64_t gold,
                                                  const std::string& reason) {
    const std::lock_guard lock(mMutex);
    // The balance check and the change are one statement: charging 150 from 100 chips matches no
    // row, and gold is left alone as well.
    Statement update(mDb,
                     "UPDATE accounts SET chips = chips + ?2, gold = gold + ?3"
                     " WHERE user_id = ?1 AND chips + ?2 >= 0 AND gold + ?3 >= 0");
    update.Bind(1, userId).Bind(2, chips).Bind(3, gold);
    update.Step();
    // This must be read before the ledger insert, which would replace the count with its own.
    if (sqlite3_changes(mDb) != 1) return std::nullopt;
    AddLedgerLocked(userId, chips, gold, reason);
    return GetLocked(userId);
}

int AccountStore::ResultCount(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT COUNT(*) FROM results WHERE user_id = ?1");
    s.Bind(1, userId);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

} // namespace Quendra
