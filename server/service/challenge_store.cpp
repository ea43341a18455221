/*
 * Keeps each account's challenge stars, tickets and tutorial flags in SQLite tables, reached
 * through the handle and mutex that ServiceDatabase lends. Each public method holds the mutex
 * across its whole read and write, and prepares its statements afresh from fixed SQL. Rows appear
 * lazily: a step when it is first recorded, tickets when they are first looked at, tutorial flags
 * only when they are set. The methods open no transaction of their own, so grouping several calls
 * is up to the caller.
 */
#include "server/service/challenge_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

// Every module of the tutorial still due (Module1 4 .. Module6 128), nothing completed.
constexpr std::int32_t kNewTutorialState = 4 | 8 | 16 | 32 | 64 | 128;

} // namespace

// Both the mutex and the handle are borrowed, so the database object must outlive this store.
ChallengeStore::ChallengeStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

ChallengeStore::~ChallengeStore() = default;

bool ChallengeStore::RecordStep(const std::string& userId, std::int32_t set, std::int32_t step, std::int32_t stars) {
    std::lock_guard lock(mMutex);
    Statement find(mDb, "SELECT stars FROM challenge_steps WHERE user_id = ?1 AND set_index = ?2 AND step = ?3");
    find.Bind(1, userId).Bind(2, set).Bind(3, step);
    const bool had = find.Step();
    // Equal stars count as no improvement: with 2 stored, a new 2 or 1 returns here without a
    // write, while a 3 goes on to the upsert.
    if (had && find.Int(0) >= stars) return false;
    Statement write(mDb,
                    "INSERT INTO challenge_steps (user_id, set_index, step, stars) VALUES (?1, ?2, ?3, ?4)"
                    " ON CONFLICT(user_id, set_index, step) DO UPDATE SET stars = excluded.stars");
    write.Bind(1, userId).Bind(2, set).Bind(3, step).Bind(4, stars).Step();
    // Judged by the row found before the write, so raising 2 stars to 3 returns false, while a
    // first record returns true even with 0 stars.
    return !had;
}

std::vector<QuendraService::ChallengeProgress> ChallengeStore::Progress(const std::string& userId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT set_index, step, stars FROM challenge_steps WHERE user_id = ?1 ORDER BY set_index, step");
    // An account with no recorded step gets an empty list, not an error.
    s.Bind(1, userId);
    std::vector<QuendraService::ChallengeProgress> out;
    while (s.Step()) {
        QuendraService::ChallengeProgress p;
        p.ChallengeItemType = static_cast<QuendraService::ChallengeItemType>(s.Int(0));
        p.ChallengeStep = static_cast<std::int32_t>(s.Int(1));
        p.StepScore = static_cast<std::uint8_t>(s.Int(2));
        out.push_back(p);
    }
    return out;
}

std::int32_t ChallengeStore::StarsInSet(const std::string& userId, std::int32_t set) {
    std::lock_guard lock(mMutex);
    // SUM over no rows is NULL in SQL; COALESCE turns it into 0 for a set not yet played.
    Statement s(mDb, "SELECT COALESCE(SUM(stars), 0) FROM challenge_steps WHERE user_id = ?1 AND set_index = ?2");
    s.Bind(1, userId).Bind(2, set);
    return s.Step() ? static_cast<std::int32_t>(s.Int(0)) : 0;
}

// The caller must hold mMutex. The first look at an account writes its row with StartingTickets,
// so even a plain read may insert; the UPDATEs in ConsumeTicket and AddTickets rely on this,
// because an UPDATE that matches no row changes nothing.
std::int32_t ChallengeStore::TicketsLocked(const std::string& userId) {
    Statement s(mDb, "SELECT tickets FROM challenge_tickets WHERE user_id = ?1");
    s.Bind(1, userId);
    if (s.Step()) return static_cast<std::int32_t>(s.Int(0));
    Statement add(mDb, "INSERT INTO challenge_tickets (user_id, tickets) VALUES (?1, ?2)");
    add.Bind(1, userId).Bind(2, StartingTickets).Step();
    return StartingTickets;
}

std::int32_t ChallengeStore::Tickets(const std::string& userId) {
    std::lock_guard lock(mMutex);
    return TicketsLocked(userId);
}

std::int32_t ChallengeStore::ConsumeTicket(const std::string& userId) {
    std::lock_guard lock(mMutex);
    const std::int32_t left = TicketsLocked(userId);
    // -1 keeps "none to take" apart from "took the last one": with 1 ticket left the call returns
    // 0, with 0 left it returns -1 and writes nothing.
    if (left <= 0) return -1;
    Statement s(mDb, "UPDATE challenge_tickets SET tickets = ?2 WHERE user_id = ?1");
    s.Bind(1, userId).Bind(2, left - 1).Step();
    return left - 1;
}

void ChallengeStore::AddTickets(const std::string& userId, std::int32_t amount) {
    std::lock_guard lock(mMutex);
    const std::int32_t now = TicketsLocked(userId);
    Statement s(mDb, "UPDATE challenge_tickets SET tickets = ?2 WHERE user_id = ?1");
    s.Bind(1, userId).Bind(2, now + amount).Step();
}

std::int32_t ChallengeStore::TutorialState(const std::string& userId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT state FROM tutorial_states WHERE user_id = ?1");
    s.Bind(1, userId);
    // The default for an unknown account is only returned, not stored, so reading leaves the table
    // as it was.
    return s.Step() ? static_cast<std::int32_t>(s.Int(0)) : kNewTutorialState;
}

void ChallengeStore::SetTutorialState(const std::string& userId, std::int32_t state) {
    std::lock_guard lock(mMutex);
    Statement s(mDb,
                "INSERT INTO tutorial_states (user_id, state) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET state = excluded.state");
    // The new flags replace the stored ones whole; they are not merged, so the caller passes the
    // complete state.
    s.Bind(1, userId).Bind(2, state).Step();
}

} // namespace Quendra
