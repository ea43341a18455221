#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The rewarded videos each account has been paid for, per placement and UTC day, in the service's
// database; every statement binds its values. Safe from any thread (calls are serialised).
class AdvertStore {
public:
    // What an account has watched of one placement.
    struct Watched {
        std::int32_t Today = 0;
        // Seconds since the Unix epoch of the last paid video, 0 for none.
        double LastAt = 0;
    };

    // Its tables in the service's database.
    explicit AdvertStore(ServiceDatabase& database);
    ~AdvertStore();
    AdvertStore(const AdvertStore&) = delete;
    AdvertStore& operator=(const AdvertStore&) = delete;

    Watched Of(const std::string& userId, std::int32_t adType, double nowSeconds);
    // Counts one paid video at `nowSeconds`.
    void Add(const std::string& userId, std::int32_t adType, double nowSeconds);

    // The video the account's last recorded match offers (its placement and the chips it pays), in place
    // of the one before, whether that was claimed or not.
    void OfferMatchVideo(const std::string& userId, const std::string& matchId, std::int32_t adType,
                         std::int64_t chips);
    // The chips of the offered match video of that placement, taken once; none when there is no such offer
    // or it was taken already.
    std::optional<std::int64_t> TakeMatchVideo(const std::string& userId, std::int32_t adType);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
