#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// One account as the service keeps it.
struct Account {
    std::string UserId;
    std::string Name;
    std::int32_t Provider = 0;
    std::int64_t Chips = 0;
    std::int64_t Gold = 0;
    std::int32_t XP = 0;
    double Elo = 1000.0;
    std::int32_t PlayerState = 0;
    std::string Locale;
    std::int32_t MatchesWon = 0;
    // The id of the account at its login provider (a device id for a guest).
    std::string Identity;
};

// Accounts, recorded results and the wallets' ledger in the service's database (the sessions beside them,
// SessionStore); every statement binds its values.
// Survives restarts. Safe from any thread (calls are serialised).
class AccountStore {
public:
    // Its tables in the service's database.
    explicit AccountStore(ServiceDatabase& database);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // The account of this provider identity, made with the starting wallet on first sight.
    Account FindOrCreate(std::int32_t provider, const std::string& identity, const std::string& name,
                         const std::string& locale, bool& created);
    std::optional<Account> Get(const std::string& userId);
    // The account of this provider identity, if it has one.
    std::optional<Account> Find(std::int32_t provider, const std::string& identity);
    // Raises the progress milestone; lower values change nothing.
    void RaisePlayerState(const std::string& userId, std::int32_t state);
    // Records a result once per request id and applies its wallet and XP change; false when the id was
    // already recorded (nothing changes then).
    bool RecordResult(const std::string& requestId, const std::string& userId, bool won, std::int64_t chips,
                      std::int32_t xp);
    // The game-over reply of a recorded result of the account, to answer the same result posted again.
    std::optional<std::string> ResultReply(const std::string& requestId, const std::string& userId);
    void SetResultReply(const std::string& requestId, const std::string& userId, const std::string& reply);
    // Adds the amounts (negative to charge) when neither balance would go below 0; the account after the
    // change, or none when it is short (nothing changes then) or unknown.
    // `reason` names the change in the ledger.
    std::optional<Account> ChangeWallet(const std::string& userId, std::int64_t chips, std::int64_t gold,
                                        const std::string& reason = "wallet");
    // How many results the account has recorded.
    int ResultCount(const std::string& userId);

private:
    // One line of the wallet's ledger (a credit is positive, a debit negative).
    void AddLedgerLocked(const std::string& userId, std::int64_t chips, std::int64_t gold, const std::string& reason);
    std::optional<Account> GetLocked(const std::string& userId);

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
