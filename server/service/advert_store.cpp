/*
 * Tracks watched videos per account and placement, and the one video offer an account's last match
 * left open. Counting works by day number: Of reads a count only if it belongs to the current day,
 * and Add restarts it when the day has moved on. An offer is written by OfferMatchVideo and used
 * up by TakeMatchVideo.
 */
#include "server/service/advert_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

namespace {
// Whole days since the epoch: 172799 seconds gives day 1, 172800 gives day 2.
std::int64_t Day(double seconds) { return static_cast<std::int64_t>(seconds / 86400.0); }
} // namespace

AdvertStore::AdvertStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

AdvertStore::~AdvertStore() = default;

AdvertStore::Watched AdvertStore::Of(const std::string& userId, std::int32_t adType, double nowSeconds) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT day, count, last_at FROM watched WHERE user_id = ?1 AND ad_type = ?2");
    s.Bind(1, userId).Bind(2, adType);
    Watched watched;
    if (!s.Step()) return watched;
    watched.LastAt = s.Real(2);
    // A row from an earlier day leaves Today at 0 without being rewritten, while LastAt is still
    // reported across midnight.
    if (s.Int(0) == Day(nowSeconds)) watched.Today = static_cast<std::int32_t>(s.Int(1));
    return watched;
}

void AdvertStore::Add(const std::string& userId, std::int32_t adType, double nowSeconds) {
    const std::lock_guard lock(mMutex);
    // A new day starts the count again.
    Statement s(mDb,
                "INSERT INTO watched (user_id, ad_type, day, count, last_at) VALUES (?1, ?2, ?3, 1, ?4)"
                " ON CONFLICT(user_id, ad_type) DO UPDATE SET count = CASE WHEN day = ?3 THEN count + 1 ELSE 1 END,"
                " day = ?3, last_at = ?4");
    s.Bind(1, userId).Bind(2, adType).Bind(3, Day(nowSeconds)).Bind(4, nowSeconds);
    s.Step();
}

void AdvertStore::OfferMatchVideo(const std::string& userId, const std::string& matchId, std::int32_t adType,
                                  std::int64_t chips) {
    const std::lock_guard lock(mMutex);
    Statement s(mDb,
                "INSERT INTO match_video (user_id, match_id, ad_type, chips, claimed) VALUES (?1, ?2, ?3, ?4, 0)"
                " ON CONFLICT(user_id) DO UPDATE SET match_id = ?2, ad_type = ?3, chips = ?4, claimed = 0");
    s.Bind(1, userId).Bind(2, matchId).Bind(3, adType).Bind(4, chips);
    s.Step();
}

std::optional<std::int64_t> AdvertStore::TakeMatchVideo(const std::string& userId, std::int32_t adType) {
    const std::lock_guard lock(mMutex);
    // Checking and marking are one statement, so a second take finds claimed already 1 and returns
    // none. Asking for another placement leaves the offer open.
    Statement s(
        mDb, "UPDATE match_video SET claimed = 1 WHERE user_id = ?1 AND ad_type = ?2 AND claimed = 0 RETURNING chips");
    s.Bind(1, userId).Bind(2, adType);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

} // namespace Quendra
