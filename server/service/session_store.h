#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include "records/web/response_code.h"

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The bearer tokens of logged-in players, kept in the service's database (table "session_tokens") by their
// SHA-256 digest, never in the clear. A token lapses after `idleSeconds` without use; a new login of an account retires
// the account's older tokens. Survives restarts. Safe from any thread (calls are serialised).
class SessionStore {
public:
    SessionStore(ServiceDatabase& database, double idleSeconds);
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // A new token for the account; every older token of the account is retired.
    std::string Open(const std::string& userId);

    // What a presented token is worth: its account, or why it is refused: UserSessionError for a token that
    // is missing, unknown or lapsed (the client logs in again), AlreadyLogined for one retired by a newer
    // login of its account (the player logged in elsewhere).
    struct Check {
        std::optional<std::string> UserId;
        QuendraService::ResponseCode Refusal = QuendraService::ResponseCode::UserSessionError;
    };
    Check Verify(const std::string& token);
    // True while the token would still be taken (known, not lapsed, not retired); a look only: it neither
    // counts as a use nor removes anything.
    bool IsLive(const std::string& token);

    // What the table keeps of a token: a leaked file opens no session.
    static std::string DigestOf(const std::string& token);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
    std::int64_t mIdleMs;
};

} // namespace Quendra
