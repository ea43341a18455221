/*
 * Stores claimed push rewards and offer states per account, under the database's shared mutex.
 * Both writes can be repeated without harm, because the SQL itself settles what a second one does.
 */
#include "server/service/notice_store.h"

#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"

namespace Quendra {

NoticeStore::NoticeStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}

NoticeStore::~NoticeStore() = default;

bool NoticeStore::ClaimPushReward(const std::string& userId, const std::string& rewardId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "INSERT OR IGNORE INTO push_rewards (user_id, reward_id) VALUES (?1, ?2)");
    s.Bind(1, userId).Bind(2, rewardId).Step();
    // An ignored duplicate changes no row, so the count is 0 and the claim is refused.
    return sqlite3_changes(mDb) > 0;
}

void NoticeStore::SetOfferState(const std::string& userId, const std::string& offerId, std::int32_t state) {
    std::lock_guard lock(mMutex);
    // With state 2 stored, a report of 1 leaves 2 and a report of 3 makes it 3.
    Statement s(mDb,
                "INSERT INTO offer_states (user_id, offer_id, state) VALUES (?1, ?2, ?3)"
                " ON CONFLICT(user_id, offer_id) DO UPDATE SET state = MAX(state, excluded.state)");
    s.Bind(1, userId).Bind(2, offerId).Bind(3, state).Step();
}

std::int32_t NoticeStore::OfferState(const std::string& userId, const std::string& offerId) {
    std::lock_guard lock(mMutex);
    Statement s(mDb, "SELECT state FROM offer_states WHERE user_id = ?1 AND offer_id = ?2");
    s.Bind(1, userId).Bind(2, offerId);
    return s.Step() ? static_cast<std::int32_t>(s.Int(0)) : -1;
}

} // namespace Quendra
