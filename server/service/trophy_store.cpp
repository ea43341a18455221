/*
 * Keeps a count of earned trophies in one SQLite table, with one row for a player and trophy type.
 * Give adds or raises a row and clears its told flag, while MarkTold and TakeUntold set the flag,
 * so a trophy given again becomes news again. The public methods take the database's own mutex
 * first, and Select relies on its caller holding it.
 */
#include "server/service/trophy_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

// Both members refer into the database object, which must outlive this store.
TrophyStore::TrophyStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

TrophyStore::~TrophyStore() = default;

TrophyStore::Earned TrophyStore::Give(const std::string& userId, std::int32_t trophyType, std::int64_t atTicks) {
    const std::lock_guard lock(mMutex);
    // The conflict branch needs a unique key on user_id and trophy_type. A first call stores count
    // 1; a second finds that row, raises it to 2 and puts told back to 0.
    Statement upsert(mDb,
                     "INSERT INTO trophies (user_id, trophy_type, earned_count, last_given, told) VALUES (?1, ?2, 1, "
                     "?3, 0) ON CONFLICT (user_id, trophy_type) DO UPDATE SET earned_count = earned_count + 1, "
                     "last_given = ?3, told = 0");
    upsert.Bind(1, userId).Bind(2, trophyType).Bind(3, atTicks).Step();
    // Read back under the same lock, so the count returned is the one this call produced.
    Statement s(mDb, "SELECT earned_count FROM trophies WHERE user_id = ?1 AND trophy_type = ?2");
    s.Bind(1, userId).Bind(2, trophyType);
    Earned earned{trophyType, 1, atTicks, false};
    if (s.Step()) earned.Count = static_cast<std::int32_t>(s.Int(0));
    return earned;
}

bool TrophyStore::Has(const std::string& userId, std::int32_t trophyType) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT 1 FROM trophies WHERE user_id = ?1 AND trophy_type = ?2");
    s.Bind(1, userId).Bind(2, trophyType);
    return s.Step();
}

std::vector<TrophyStore::Earned> TrophyStore::Select(const std::string& userId, bool untoldOnly) {
    std::vector<Earned> list;
    Statement s(mDb, untoldOnly ? "SELECT trophy_type, earned_count, last_given, told FROM trophies WHERE user_id = "
                                  "?1 AND told = 0 ORDER BY last_given, trophy_type"
                                : "SELECT trophy_type, earned_count, last_given, told FROM trophies WHERE user_id = "
                                  "?1 ORDER BY trophy_type");
    s.Bind(1, userId);
    while (s.Step())
        list.push_back(
            {static_cast<std::int32_t>(s.Int(0)), static_cast<std::int32_t>(s.Int(1)), s.Int(2), s.Int(3) != 0});
    return list;
}

std::vector<TrophyStore::Earned> TrophyStore::Of(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    return Select(userId, false);
}

void TrophyStore::MarkTold(const std::string& userId, std::int32_t trophyType) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "UPDATE trophies SET told = 1 WHERE user_id = ?1 AND trophy_type = ?2");
    s.Bind(1, userId).Bind(2, trophyType).Step();
}

std::vector<TrophyStore::Earned> TrophyStore::TakeUntold(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    // The select must come first, as the update removes the condition that finds these rows. One
    // lock over both keeps a trophy given meanwhile from being marked told without being returned.
    // The returned records still carry Told as false.
    std::vector<Earned> untold = Select(userId, true);
    Statement s(mDb, "UPDATE trophies SET told = 1 WHERE user_id = ?1 AND told = 0");
    s.Bind(1, userId).Step();
    return untold;
}

} // namespace Quendra
