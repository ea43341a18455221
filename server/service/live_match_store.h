#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The live matches the service set up (two players found each other, or a duel was accepted), kept until
// the game server reports how each ended, in the service's database; every statement binds its values.
// Safe from any thread (calls are serialised).
class LiveMatchStore {
public:
    struct Match {
        std::string MatchId;
        std::string Player1;
        std::string Player2;
        std::int32_t GameType = 0;
        std::int32_t MatchType = 0;
        std::int32_t Bet = 0;
        bool Settled = false;
    };

    // Its tables in the service's database.
    explicit LiveMatchStore(ServiceDatabase& database);
    ~LiveMatchStore();
    LiveMatchStore(const LiveMatchStore&) = delete;
    LiveMatchStore& operator=(const LiveMatchStore&) = delete;

    // Keeps a match made by the service; a match id already kept is left as it is.
    void Add(const Match& match);
    std::optional<Match> Find(const std::string& matchId);
    // Marks the match settled; false when it was settled before or is unknown, so a result counts once.
    bool Settle(const std::string& matchId);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
