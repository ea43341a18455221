#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The recorded match results every standing is computed from (leaderboards, statistics, trophies), and
// the players who have appeared on a leaderboard, in the service's database; every statement binds
// its values. Safe from any thread (calls are serialised).
class StandingsStore {
public:
    // One player's results up to a moment.
    struct Tally {
        std::int32_t Wins = 0;
        std::int32_t Losses = 0;
        // Per game type (its number): matches played and won.
        std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> ByGame;
        std::int32_t Played() const { return Wins + Losses; }
    };

    // Its tables in the service's database.
    explicit StandingsStore(ServiceDatabase& database);
    ~StandingsStore();
    StandingsStore(const StandingsStore&) = delete;
    StandingsStore& operator=(const StandingsStore&) = delete;

    // Keeps a result once per request id (false when it was kept before); its player joins the standings.
    bool AddResult(const std::string& requestId, const std::string& userId, bool won, std::int32_t gameType,
                   double atSeconds);
    // Makes the player part of the standings even before a first result.
    void AddPlayer(const std::string& userId);
    // Every player of the standings, in the order they first appeared, then every other account.
    std::vector<std::string> Players();
    // Every player's results recorded before `beforeSeconds`.
    std::map<std::string, Tally> Tallies(double beforeSeconds);
    // One player's results recorded before `beforeSeconds`.
    Tally TallyOf(const std::string& userId, double beforeSeconds);

    // The player told the service the game was rated.
    void MarkRated(const std::string& userId);
    bool HasRated(const std::string& userId);
    // Notes that the player was told of a trophy earned; false when told before.
    bool MarkTrophyTold(const std::string& userId, std::int32_t trophyType);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
