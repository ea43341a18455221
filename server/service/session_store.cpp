/*
 * Issues, checks and retires login tokens. Open writes a token's digest with the time of last use,
 * and Verify and IsLive hash the presented token and look that digest up. Lapsed rows are removed
 * both when Open sweeps the table and when Verify meets one. Times are wall-clock milliseconds,
 * because the rows outlive the process.
 */
#include "server/service/session_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>
#include "platform/crypto/hash.h"
#include "platform/crypto/secure_random.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The digest is unsalted on purpose of lookup: the same token must give the same digest to be
// found by it.
std::string SessionStore::DigestOf(const std::string& token) { return Hash::ComputeHex(HashKind::Sha256, token); }

// At least 1 ms, so an idle time of zero or less cannot produce a zero or negative limit.
SessionStore::SessionStore(ServiceDatabase& database, double idleSeconds)
    : mMutex(database.Mutex()),
      mDb(database.Handle()),
      mIdleMs(std::max<std::int64_t>(1, static_cast<std::int64_t>(idleSeconds * 1000.0))) {}

std::string SessionStore::Open(const std::string& userId) {
    const auto bytes = SecureRandom::Bytes(32);
    // Without random bytes the login fails here, before any row is touched.
    if (!bytes) throw std::runtime_error("session store: no random source for a session token");
    const std::string token = Hash::ToHex(*bytes);
    const std::int64_t now = NowMs();
    const std::lock_guard lock(mMutex);
    // Sweep, retirement and insert count as one step: if one throws, the older tokens stay as they
    // were.
    ServiceDatabase::Savepoint step(mDb);
    // Lapsed tokens of every account go here, so the table holds only what may still be presented.
    Statement sweep(mDb, "DELETE FROM session_tokens WHERE last_used < ?1");
    // Same boundary as in Verify: a token idle for exactly mIdleMs is kept.
    sweep.Bind(1, now - mIdleMs);
    sweep.Step();
    // Must come before the insert, or the new token would be retired too.
    Statement retire(mDb, "UPDATE session_tokens SET retired = 1 WHERE user_id = ?1");
    retire.Bind(1, userId);
    retire.Step();
    Statement insert(mDb, "INSERT INTO session_tokens (digest, user_id, last_used) VALUES (?1, ?2, ?3)");
    insert.Bind(1, DigestOf(token)).Bind(2, userId).Bind(3, now);
    insert.Step();
    step.Release();
    return token;
}

SessionStore::Check SessionStore::Verify(const std::string& token) {
    Check check;
    if (token.empty()) return check;
    const std::string digest = DigestOf(token);
    const std::int64_t now = NowMs();
    const std::lock_guard lock(mMutex);
    std::string userId;
    std::int64_t lastUsed = 0;
    bool retired = false;
    {
        Statement find(mDb, "SELECT user_id, last_used, retired FROM session_tokens WHERE digest = ?1");
        find.Bind(1, digest);
        // An unknown token leaves with the default refusal, UserSessionError.
        if (!find.Step()) return check;
        userId = find.Text(0);
        lastUsed = find.Int(1);
        retired = find.Int(2) != 0;
    }
    // Tested before the retired flag, so a token both lapsed and retired reports UserSessionError,
    // not AlreadyLogined.
    if (now - lastUsed > mIdleMs) {
        Statement drop(mDb, "DELETE FROM session_tokens WHERE digest = ?1");
        drop.Bind(1, digest);
        drop.Step();
        return check;
    }
    if (retired) {
        check.Refusal = QuendraService::ResponseCode::AlreadyLogined;
        return check;
    }
    // The use is written down only now and then, not on every request: a token lapses at most a
    // twenty-fourth of the idle time early.
    if (now - lastUsed >= mIdleMs / 24) {
        // With 86400 idle seconds the limit is 86,400,000 ms, so last_used is written at most once
        // per 3,600,000 ms, an hour.
        Statement touch(mDb, "UPDATE session_tokens SET last_used = ?2 WHERE digest = ?1");
        touch.Bind(1, digest).Bind(2, now);
        touch.Step();
    }
    check.UserId = std::move(userId);
    return check;
}

bool SessionStore::IsLive(const std::string& token) {
    if (token.empty()) return false;
    const std::lock_guard lock(mMutex);
    Statement find(mDb, "SELECT last_used, retired FROM session_tokens WHERE digest = ?1");
    find.Bind(1, DigestOf(token));
    // Step comes first, since the columns can be read only once a row was found.
    return find.Step() && NowMs() - find.Int(0) <= mIdleMs && find.Int(1) == 0;
}

} // namespace Quendra
