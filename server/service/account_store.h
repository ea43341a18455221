#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Quendra {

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

// Accounts and recorded results in one SQLite file (the sessions live beside them, SessionStore); every statement binds its values.
// Survives restarts. Safe from any thread (calls are serialised).
class AccountStore {
public:
    // Opens or creates the file; throws std::runtime_error when it cannot.
    explicit AccountStore(const std::filesystem::path& file);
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
    // Adds the amounts (negative to charge) when neither balance would go below 0; the account after the
    // change, or none when it is short (nothing changes then) or unknown.
    std::optional<Account> ChangeWallet(const std::string& userId, std::int64_t chips, std::int64_t gold);
    // How many results the account has recorded.
    int ResultCount(const std::string& userId);

private:
    void Exec(const char* sql);
    std::optional<Account> GetLocked(const std::string& userId);

    std::mutex mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
