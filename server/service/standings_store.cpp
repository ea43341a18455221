/*
 * Keeps match results, the order in which players joined, and the notes of who rated and which
 * trophies were told. Results are stored one by one and summed only when asked for: the tally
 * queries group them and AddRow folds each group into a Tally. Several writes rely on INSERT OR
 * IGNORE, so repeating them leaves the existing row as it was. Each method holds the mutex shared
 * through ServiceDatabase for its whole run.
 */
#include "server/service/standings_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

StandingsStore::StandingsStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

StandingsStore::~StandingsStore() = default;

bool StandingsStore::AddResult(const std::string& requestId, const std::string& userId, bool won, std::int32_t gameType,
                               double atSeconds) {
    const std::lock_guard lock(mMutex);
    Statement insert(mDb,
                     "INSERT OR IGNORE INTO standings_results (request_id, user_id, won, game_type, at) VALUES (?1, "
                     "?2, ?3, ?4, ?5)");
    insert.Bind(1, requestId).Bind(2, userId).Bind(3, std::int64_t{won ? 1 : 0}).Bind(4, gameType).Bind(5, atSeconds);
    insert.Step();
    // Read before the next insert, which would overwrite the connection's change count with its
    // own.
    const bool added = sqlite3_changes(mDb) > 0;
    // The subquery counts the rows already there, so the first player gets joined 0 and the third
    // gets 2. A known player keeps the old number.
    Statement join(mDb, "INSERT OR IGNORE INTO players (user_id, joined) VALUES (?1, (SELECT COUNT(*) FROM players))");
    join.Bind(1, userId).Step();
    return added;
}

void StandingsStore::AddPlayer(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement join(mDb, "INSERT OR IGNORE INTO players (user_id, joined) VALUES (?1, (SELECT COUNT(*) FROM players))");
    join.Bind(1, userId).Step();
}

// In the query, g puts joined players (0) ahead of the remaining accounts (1), and k orders within
// each group: by joined for the former, by rowid for the latter. NOT IN keeps a player who also
// has an account from being listed twice.
std::vector<std::string> StandingsStore::Players() {
    const std::lock_guard lock(mMutex);
    std::vector<std::string> players;
    // Every account has a rating to rank by; those who have not yet appeared follow in the order they were made.
    Statement s(mDb,
                "SELECT user_id FROM (SELECT user_id, joined AS k, 0 AS g FROM players UNION ALL SELECT user_id, "
                "rowid, 1 FROM accounts WHERE user_id NOT IN (SELECT user_id FROM players)) ORDER BY g, k, user_id");
    while (s.Step()) players.push_back(s.Text(0));
    return players;
}

namespace {

// Reads columns by position, so both tally queries must select user_id, won, game_type and the
// count in that order. For game type 2, a won row of 3 and a lost row of 4 give Wins 3, Losses 4
// and a ByGame entry of 7 played, 3 won.
void AddRow(StandingsStore::Tally& tally, const Statement& s) {
    const bool won = s.Int(1) != 0;
    const auto count = static_cast<std::int32_t>(s.Int(3));
    (won ? tally.Wins : tally.Losses) += count;
    // A game type seen for the first time starts at zero played and zero won.
    auto& game = tally.ByGame[static_cast<std::int32_t>(s.Int(2))];
    game.first += count;
    if (won) game.second += count;
}

} // namespace

std::map<std::string, StandingsStore::Tally> StandingsStore::Tallies(double beforeSeconds) {
    const std::lock_guard lock(mMutex);
    std::map<std::string, Tally> tallies;
    Statement s(mDb,
                "SELECT user_id, won, game_type, COUNT(*) FROM standings_results WHERE at < ?1 GROUP BY user_id, won, "
                "game_type");
    // The limit is exclusive: a result at exactly this second is left out. A player with no
    // earlier result has no entry in the map.
    s.Bind(1, beforeSeconds);
    while (s.Step()) AddRow(tallies[s.Text(0)], s);
    return tallies;
}

// One account's rows only (by its index), not every player's.
StandingsStore::Tally StandingsStore::TallyOf(const std::string& userId, double beforeSeconds) {
    const std::lock_guard lock(mMutex);
    Tally tally;
    // user_id is already known here but still selected, to keep the column positions AddRow
    // expects.
    Statement s(
        mDb,
        "SELECT user_id, won, game_type, COUNT(*) FROM standings_results WHERE user_id = ?1 AND at < ?2 GROUP BY "
        "won, game_type");
    s.Bind(1, userId).Bind(2, beforeSeconds);
    while (s.Step()) AddRow(tally, s);
    return tally;
}

void StandingsStore::MarkRated(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    // The update below changes only an existing row, so a player without one is added first and
    // thereby takes a place in the joining order.
    Statement join(mDb, "INSERT OR IGNORE INTO players (user_id, joined) VALUES (?1, (SELECT COUNT(*) FROM players))");
    join.Bind(1, userId).Step();
    Statement s(mDb, "UPDATE players SET rated = 1 WHERE user_id = ?1");
    s.Bind(1, userId).Step();
}

bool StandingsStore::HasRated(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT rated FROM players WHERE user_id = ?1");
    s.Bind(1, userId);
    // A player without a row counts as not rated; the column is read only once Step has found one.
    return s.Step() && s.Int(0) != 0;
}

bool StandingsStore::MarkTrophyTold(const std::string& userId, std::int32_t trophyType) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "INSERT OR IGNORE INTO trophies_told (user_id, trophy_type) VALUES (?1, ?2)");
    s.Bind(1, userId).Bind(2, trophyType).Step();
    // The insert is both the check and the note, so only the first call for a player and trophy
    // type returns true. GiveMedals uses a false to keep the medal without announcing it again.
    return sqlite3_changes(mDb) > 0;
}

} // namespace Quendra
