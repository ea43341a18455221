#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The trophies every player has earned: how often, when last, and whether the player was told of the
// last one, in the service's database; every statement binds its values. Safe from any thread (calls
// are serialised).
class TrophyStore {
public:
    struct Earned {
        std::int32_t TrophyType = 0;
        std::int32_t Count = 0;
        // DateTime ticks (UTC) of the last time it was given.
        std::int64_t LastGivenTicks = 0;
        bool Told = false;
    };

    // Its tables in the service's database.
    explicit TrophyStore(ServiceDatabase& database);
    ~TrophyStore();
    TrophyStore(const TrophyStore&) = delete;
    TrophyStore& operator=(const TrophyStore&) = delete;

    // Counts the trophy once more, given at `atTicks` and not told yet; the record after.
    Earned Give(const std::string& userId, std::int32_t trophyType, std::int64_t atTicks);
    bool Has(const std::string& userId, std::int32_t trophyType);
    // Every trophy the player has, by type.
    std::vector<Earned> Of(const std::string& userId);
    void MarkTold(const std::string& userId, std::int32_t trophyType);
    // The trophies not told yet, now marked told.
    std::vector<Earned> TakeUntold(const std::string& userId);

private:
    std::vector<Earned> Select(const std::string& userId, bool untoldOnly);

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
