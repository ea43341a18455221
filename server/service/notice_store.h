#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// What the lobby's notices leave behind per account, in the service's database: the push-notification
// rewards claimed and the offers' seen states. Every statement binds its values. Safe from any thread (calls
// are serialised).
class NoticeStore {
public:
    // Its tables in the service's database.
    explicit NoticeStore(ServiceDatabase& database);
    ~NoticeStore();
    NoticeStore(const NoticeStore&) = delete;
    NoticeStore& operator=(const NoticeStore&) = delete;

    // Marks the reward claimed; false when the account had claimed it before (nothing changes then).
    bool ClaimPushReward(const std::string& userId, const std::string& rewardId);
    // Keeps the furthest state an offer reached.
    void SetOfferState(const std::string& userId, const std::string& offerId, std::int32_t state);
    // The stored state of an offer, -1 when it was never reported.
    std::int32_t OfferState(const std::string& userId, const std::string& offerId);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
