/*
 * Reads and writes per-player progress rows in SQLite, keyed by user id. Each public method takes
 * the mutex borrowed from the service database, prepares a statement, binds numbered parameters
 * and steps it, so nothing is cached here and a later read goes back to the tables. Writes are
 * upserts or deletes, so callers need not create a player's row first. A missing row is reported
 * as a default value, an empty optional, an empty list or -1, depending on the method.
 */
#include "server/service/progression_store.h"

#include <sqlite3.h>

#include <algorithm>
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::UserTournamentProgressData;

namespace {

// Keeps "no value" distinct from zero: an empty optional is stored as NULL, while a held 0 is
// stored as the integer 0. Returns the statement so that binds can be chained.
Statement& BindOptional(Statement& s, int index, const std::optional<std::uint8_t>& value) {
    return value ? s.Bind(index, std::int64_t{*value}) : s.BindNull(index);
}

} // namespace

// Both the mutex and the handle belong to the database object, which must therefore outlive this
// store; the destructor closes nothing.
ProgressionStore::ProgressionStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

ProgressionStore::~ProgressionStore() = default;

QuendraService::UserSeasonProgressData ProgressionStore::Season(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    QuendraService::UserSeasonProgressData season;
    Statement s(mDb, "SELECT stars, pass FROM season_progress WHERE user_id = ?1");
    s.Bind(1, userId);
    // A player without a row gets the default-constructed season instead of an error.
    if (s.Step()) {
        season.TotalStarsGained = static_cast<std::int16_t>(s.Int(0));
        season.IsKorvelPassPlayer = s.Int(1) != 0;
    }
    return season;
}

// Clamps inside SQL to 0..32767, so the total fits the int16 it is returned as. With 32760 stored,
// adding 100 gives 32767; with 5 stored, adding -10 gives 0. The first insert is clamped the same
// way.
std::int16_t ProgressionStore::AddStars(const std::string& userId, int stars) {
    const std::lock_guard lock(mMutex);
    Statement upsert(mDb,
                     "INSERT INTO season_progress (user_id, stars) VALUES (?1, MAX(0, MIN(32767, ?2)))"
                     " ON CONFLICT(user_id) DO UPDATE SET stars = MAX(0, MIN(32767, stars + ?2))");
    upsert.Bind(1, userId).Bind(2, std::int64_t{stars});
    upsert.Step();
    // Read back under the same lock, so the returned total includes this addition and no other
    // holder of the mutex can change it in between.
    Statement s(mDb, "SELECT stars FROM season_progress WHERE user_id = ?1");
    s.Bind(1, userId);
    return s.Step() ? static_cast<std::int16_t>(s.Int(0)) : 0;
}

void ProgressionStore::SetKorvelPassPlayer(const std::string& userId, bool owner) {
    const std::lock_guard lock(mMutex);
    // Only the pass column is touched on conflict, so stars already earned survive a change of
    // ownership.
    Statement upsert(
        mDb,
        "INSERT INTO season_progress (user_id, pass) VALUES (?1, ?2) ON CONFLICT(user_id) DO UPDATE SET pass = ?2");
    upsert.Bind(1, userId).Bind(2, std::int64_t{owner ? 1 : 0});
    upsert.Step();
}

// Takes no lock itself: the caller must already hold the mutex, as Tournament and Tournaments do.
std::optional<UserTournamentProgressData> ProgressionStore::TournamentLocked(const std::string& userId,
                                                                             GameType gameType) {
    Statement s(mDb, "SELECT tier, round, max_tier FROM tournament_progress WHERE user_id = ?1 AND game_type = ?2");
    // The enum's numeric value is part of the key, so renumbering GameType would attach stored
    // rows to other games.
    s.Bind(1, userId).Bind(2, std::int64_t{static_cast<int>(gameType)});
    if (!s.Step()) return std::nullopt;
    UserTournamentProgressData progress;
    progress.GameType = gameType;
    // NULL leaves the optional empty, which mirrors how SetTournament writes it; reading it as 0
    // would turn "no tier" into the first index.
    if (!s.IsNull(0)) progress.CurrentTierIndex = static_cast<std::uint8_t>(s.Int(0));
    if (!s.IsNull(1)) progress.CurrentRoundIndex = static_cast<std::uint8_t>(s.Int(1));
    progress.MaxAchievedTierIndex = static_cast<std::uint8_t>(s.Int(2));
    return progress;
}

std::optional<UserTournamentProgressData> ProgressionStore::Tournament(const std::string& userId, GameType gameType) {
    const std::lock_guard lock(mMutex);
    return TournamentLocked(userId, gameType);
}

// Collects the game types first, then loads each row through TournamentLocked. The lock spans both
// passes, so the list is one consistent view, ordered by game type number.
std::vector<UserTournamentProgressData> ProgressionStore::Tournaments(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    std::vector<UserTournamentProgressData> list;
    std::vector<int> types;
    {
        // The inner block ends this statement's life before the per-game queries begin.
        Statement s(mDb, "SELECT game_type FROM tournament_progress WHERE user_id = ?1 ORDER BY game_type");
        s.Bind(1, userId);
        while (s.Step()) types.push_back(static_cast<int>(s.Int(0)));
    }
    for (int type : types)
        if (auto progress = TournamentLocked(userId, static_cast<GameType>(type))) list.push_back(*progress);
    return list;
}

// Replaces the whole row for this player and game, including the maximum tier: the value given is
// stored as is, not compared with the old one, so the caller must keep it from dropping.
void ProgressionStore::SetTournament(const std::string& userId, const UserTournamentProgressData& progress) {
    const std::lock_guard lock(mMutex);
    Statement s(
        mDb,
        "INSERT INTO tournament_progress (user_id, game_type, tier, round, max_tier) VALUES (?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT(user_id, game_type) DO UPDATE SET tier = ?3, round = ?4, max_tier = ?5");
    s.Bind(1, userId).Bind(2, std::int64_t{static_cast<int>(progress.GameType)});
    BindOptional(s, 3, progress.CurrentTierIndex);
    BindOptional(s, 4, progress.CurrentRoundIndex);
    s.Bind(5, std::int64_t{progress.MaxAchievedTierIndex});
    s.Step();
}

std::vector<ProgressionStore::Mission> ProgressionStore::Missions(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    std::vector<Mission> list;
    // Rowid order lists missions as they were inserted; an update through PutMission keeps a
    // mission's place.
    Statement s(mDb, "SELECT id, template, progress, state, expire FROM missions WHERE user_id = ?1 ORDER BY rowid");
    s.Bind(1, userId);
    while (s.Step())
        list.push_back({s.Text(0), static_cast<int>(s.Int(1)), static_cast<std::int32_t>(s.Int(2)),
                        static_cast<QuendraService::ObjectiveState>(s.Int(3)), s.Int(4)});
    return list;
}

// Inserts a mission or updates the one with the same player and id. On conflict the template is
// left alone, so an existing id keeps the template it was created with; only progress, state and
// expiry change.
void ProgressionStore::PutMission(const std::string& userId, const Mission& mission) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb,
                "INSERT INTO missions (user_id, id, template, progress, state, expire) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                " ON CONFLICT(user_id, id) DO UPDATE SET progress = ?4, state = ?5, expire = ?6");
    s.Bind(1, userId)
        .Bind(2, mission.Id)
        .Bind(3, std::int64_t{mission.Template})
        .Bind(4, std::int64_t{mission.Progress});
    s.Bind(5, std::int64_t{static_cast<int>(mission.State)}).Bind(6, mission.ExpireTicks);
    s.Step();
}

// Matches on player and id together, so another player's mission with the same id is untouched. An
// unknown id deletes nothing.
void ProgressionStore::DeleteMission(const std::string& userId, const std::string& id) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "DELETE FROM missions WHERE user_id = ?1 AND id = ?2");
    s.Bind(1, userId).Bind(2, id);
    s.Step();
}

std::int64_t ProgressionStore::ReplacedDay(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT replaced_day FROM mission_days WHERE user_id = ?1");
    s.Bind(1, userId);
    // -1 marks a player with no row, leaving day 0 usable as a real day number.
    return s.Step() ? s.Int(0) : -1;
}

void ProgressionStore::SetReplacedDay(const std::string& userId, std::int64_t day) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb,
                "INSERT INTO mission_days (user_id, replaced_day) VALUES (?1, ?2) ON CONFLICT(user_id) DO UPDATE SET "
                "replaced_day = ?2");
    s.Bind(1, userId).Bind(2, day);
    s.Step();
}

std::optional<HighLowGame> ProgressionStore::HighLow(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT packet, ball, completed FROM high_low WHERE user_id = ?1");
    s.Bind(1, userId);
    if (!s.Step()) return std::nullopt;
    HighLowGame game;
    game.PacketIndex = static_cast<std::int32_t>(s.Int(0));
    game.BallId = static_cast<std::int32_t>(s.Int(1));
    // An empty optional means no step is completed yet, which differs from step index 0 being
    // completed.
    if (!s.IsNull(2)) game.LastCompletedStepIndex = static_cast<std::int32_t>(s.Int(2));
    return game;
}

// An empty game deletes the row, after which HighLow returns nullopt; otherwise the player's
// single row is created or overwritten.
void ProgressionStore::SetHighLow(const std::string& userId, const std::optional<HighLowGame>& game) {
    const std::lock_guard lock(mMutex);
    if (!game) {
        Statement s(mDb, "DELETE FROM high_low WHERE user_id = ?1");
        s.Bind(1, userId);
        s.Step();
        return;
    }
    Statement s(mDb,
                "INSERT INTO high_low (user_id, packet, ball, completed) VALUES (?1, ?2, ?3, ?4)"
                " ON CONFLICT(user_id) DO UPDATE SET packet = ?2, ball = ?3, completed = ?4");
    s.Bind(1, userId).Bind(2, std::int64_t{game->PacketIndex}).Bind(3, std::int64_t{game->BallId});
    // Parameter 4 is bound on both paths, so an update also clears an earlier completed step back
    // to NULL when the new game has none.
    if (game->LastCompletedStepIndex) s.Bind(4, std::int64_t{*game->LastCompletedStepIndex});
    else s.BindNull(4);
    s.Step();
}

} // namespace Quendra
