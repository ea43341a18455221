/*
 * Stores live matches as rows from their making until their result is reported. Add writes the
 * row, Find reads it back for checking a report, and Settle flips its flag once. All three hold
 * the mutex shared with the other stores on this database.
 */
#include "server/service/live_match_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

LiveMatchStore::LiveMatchStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

LiveMatchStore::~LiveMatchStore() = default;

// match.Settled is not written; a new row takes the column's default.
void LiveMatchStore::Add(const Match& match) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb,
                "INSERT OR IGNORE INTO live_matches (match_id, player1, player2, game_type, match_type, bet) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    s.Bind(1, match.MatchId).Bind(2, match.Player1).Bind(3, match.Player2).Bind(4, match.GameType);
    s.Bind(5, match.MatchType).Bind(6, match.Bet).Step();
}

std::optional<LiveMatchStore::Match> LiveMatchStore::Find(const std::string& matchId) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb,
                "SELECT player1, player2, game_type, match_type, bet, settled FROM live_matches WHERE match_id = ?1");
    s.Bind(1, matchId);
    if (!s.Step()) return std::nullopt;
    Match match;
    match.MatchId = matchId;
    match.Player1 = s.Text(0);
    match.Player2 = s.Text(1);
    match.GameType = static_cast<std::int32_t>(s.Int(2));
    match.MatchType = static_cast<std::int32_t>(s.Int(3));
    match.Bet = static_cast<std::int32_t>(s.Int(4));
    match.Settled = s.Int(5) != 0;
    return match;
}

bool LiveMatchStore::Settle(const std::string& matchId) {
    const std::lock_guard lock(mMutex);
    // Test and change are one statement, so of two reports for the same match only one changes a
    // row and gets true.
    Statement s(mDb, "UPDATE live_matches SET settled = 1 WHERE match_id = ?1 AND settled = 0");
    s.Bind(1, matchId).Step();
    return sqlite3_changes(mDb) > 0;
}

} // namespace Quendra
