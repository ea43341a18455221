/*
 * Turns friendships, duels and chat lines into SQL on one SQLite connection. A friendship is two
 * rows of kind 1, one for each direction, while a request is a single row of kind 0 from the asker
 * to the asked. RequestFriend and AcceptRequest both reach friendship through Befriend, and the
 * queries lean on that mirrored pair. Public methods take the mutex that ServiceDatabase shares
 * out; the helpers with no class do not, so they must be called with it held.
 */
#include "server/service/social_store.h"

#include "platform/json/guid.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {

// These numbers are stored in the kind column and also written as literals in some of the queries
// here, so a change must cover both and the rows already kept.
constexpr std::int64_t KindRequest = 0;
constexpr std::int64_t KindFriend = 1;

} // namespace

SocialStore::SocialStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

SocialStore::~SocialStore() = default;

std::vector<SocialStore::Relation> SocialStore::RelationsOf(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    std::vector<Relation> relations;
    // A friend is found by from_id alone because the mirrored row exists; a request is found by
    // to_id, so one the account sent itself is not listed. The other player is therefore column 1
    // for a friend and column 0 for a request.
    Statement s(
        mDb,
        "SELECT from_id, to_id, kind FROM relations WHERE (from_id = ?1 AND kind = 1) OR (to_id = ?1 AND kind = 0)"
        " ORDER BY since, rowid");
    s.Bind(1, userId);
    while (s.Step()) {
        const bool isFriend = s.Int(2) == KindFriend;
        relations.push_back({isFriend ? s.Text(1) : s.Text(0), isFriend});
    }
    return relations;
}

bool SocialStore::AreFriends(const std::string& a, const std::string& b) {
    const std::lock_guard lock(mMutex);
    // One direction is enough: Befriend writes both rows and RemoveRelation deletes both.
    Statement s(mDb, "SELECT 1 FROM relations WHERE from_id = ?1 AND to_id = ?2 AND kind = 1");
    s.Bind(1, a).Bind(2, b);
    return s.Step();
}

namespace {

// The next place in the order, not a clock time: with 3 and 7 stored it gives 8, and an empty
// table gives 1.
std::int64_t Counter(sqlite3* db) {
    Statement s(db, "SELECT COALESCE(MAX(since), 0) + 1 FROM relations");
    return s.Step() ? s.Int(0) : 1;
}

void Befriend(sqlite3* db, const std::string& a, const std::string& b) {
    // Taken once before the loop so both rows carry the same number; inside it, the second row
    // would count the first and get one more.
    const std::int64_t since = Counter(db);
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        Statement s(db, "INSERT OR REPLACE INTO relations (from_id, to_id, kind, since) VALUES (?1, ?2, ?3, ?4)");
        s.Bind(1, x).Bind(2, y).Bind(3, KindFriend).Bind(4, since);
        s.Step();
    }
}

bool HasRow(sqlite3* db, const std::string& from, const std::string& to, std::int64_t kind) {
    Statement s(db, "SELECT 1 FROM relations WHERE from_id = ?1 AND to_id = ?2 AND kind = ?3");
    s.Bind(1, from).Bind(2, to).Bind(3, kind);
    return s.Step();
}

} // namespace

bool SocialStore::RequestFriend(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mMutex);
    if (HasRow(mDb, from, to, KindFriend)) return true;
    // A waiting request the other way means both want it, so no second request is stored.
    if (HasRow(mDb, to, from, KindRequest)) {
        Befriend(mDb, from, to);
        return true;
    }
    Statement s(mDb, "INSERT OR IGNORE INTO relations (from_id, to_id, kind, since) VALUES (?1, ?2, 0, ?3)");
    s.Bind(1, from).Bind(2, to).Bind(3, Counter(mDb));
    s.Step();
    return false;
}

bool SocialStore::AcceptRequest(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mMutex);
    // Direction matters: only a request sent by `from` counts, so an asker cannot accept their own
    // by the same call.
    if (!HasRow(mDb, from, to, KindRequest)) return false;
    Befriend(mDb, from, to);
    return true;
}

bool SocialStore::RemoveRelation(const std::string& a, const std::string& b) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "DELETE FROM relations WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)");
    s.Bind(1, a).Bind(2, b);
    s.Step();
    // A friendship deletes two rows and a request one. The count belongs to the connection's
    // latest write, so it is read before the lock is released.
    return sqlite3_changes(mDb) > 0;
}

std::string SocialStore::AddDuel(const std::string& from, const std::string& to, std::int32_t gameType,
                                 double nowSeconds) {
    const std::lock_guard lock(mMutex);
    const std::string duelId = Guid::NewGuid().ToString();
    Statement s(
        mDb, "INSERT INTO duels (duel_id, from_id, to_id, game_type, sent, answered) VALUES (?1, ?2, ?3, ?4, ?5, 0)");
    s.Bind(1, duelId).Bind(2, from).Bind(3, to).Bind(4, std::int64_t{gameType}).Bind(5, nowSeconds);
    s.Step();
    return duelId;
}

std::optional<SocialStore::Duel> SocialStore::AnswerDuel(const std::string& duelId, const std::string& answeringId,
                                                         double nowSeconds, double lifetimeSeconds) {
    const std::lock_guard lock(mMutex);
    Statement find(mDb,
                   "SELECT from_id, to_id, game_type FROM duels WHERE duel_id = ?1 AND to_id = ?2 AND answered = 0"
                   " AND sent >= ?3");
    // The oldest sending time still accepted, inclusive: at 1000 with a lifetime of 60, a duel
    // sent at 940 can be answered and one sent at 939 cannot.
    find.Bind(1, duelId).Bind(2, answeringId).Bind(3, nowSeconds - lifetimeSeconds);
    if (!find.Step()) return std::nullopt;
    Duel duel{duelId, find.Text(0), find.Text(1), static_cast<std::int32_t>(find.Int(2))};
    // Marked under the same lock as the search, so of two answers to one duel the second finds
    // answered = 1 and gets nothing.
    Statement mark(mDb, "UPDATE duels SET answered = 1 WHERE duel_id = ?1");
    mark.Bind(1, duelId);
    mark.Step();
    return duel;
}

void SocialStore::AddChatLine(const std::string& from, const std::string& to, const std::string& text,
                              double nowSeconds) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "INSERT INTO chat_lines (from_id, to_id, text, sent) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, from).Bind(2, to).Bind(3, text).Bind(4, nowSeconds);
    s.Step();
}

} // namespace Quendra
