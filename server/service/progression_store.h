#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "records/web/game_type.h"
#include "records/web/objective_type.h"
#include "records/web/player_objective_data.h"
#include "records/web/user_season_progress_data.h"
#include "records/web/user_tournament_progress_data.h"

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// The running high-low game of a player.
struct HighLowGame {
    std::int32_t PacketIndex = 0;
    std::int32_t BallId = 0;
    std::optional<std::int32_t> LastCompletedStepIndex;
};

// The season stars, pass ownership, tournament progress and high-low games of every player, in the service's
// database; every statement binds its values. Safe from any thread (calls are serialised).
class ProgressionStore {
public:
    // Its tables in the service's database.
    explicit ProgressionStore(ServiceDatabase& database);
    ~ProgressionStore();
    ProgressionStore(const ProgressionStore&) = delete;
    ProgressionStore& operator=(const ProgressionStore&) = delete;

    QuendraService::UserSeasonProgressData Season(const std::string& userId);
    // Adds stars (never below 0); the new total.
    std::int16_t AddStars(const std::string& userId, int stars);
    void SetKorvelPassPlayer(const std::string& userId, bool owner);

    std::vector<QuendraService::UserTournamentProgressData> Tournaments(const std::string& userId);
    std::optional<QuendraService::UserTournamentProgressData> Tournament(const std::string& userId,
                                                                         QuendraService::GameType gameType);
    void SetTournament(const std::string& userId, const QuendraService::UserTournamentProgressData& progress);

    // The player's missions (claimed ones until they expire), each made from its template by the caller.
    struct Mission {
        std::string Id;
        int Template = 0;
        std::int32_t Progress = 0;
        QuendraService::ObjectiveState State{};
        std::int64_t ExpireTicks = 0;
    };
    std::vector<Mission> Missions(const std::string& userId);
    void PutMission(const std::string& userId, const Mission& mission);
    void DeleteMission(const std::string& userId, const std::string& id);
    // The day number of the player's last mission replacement, -1 when never.
    std::int64_t ReplacedDay(const std::string& userId);
    void SetReplacedDay(const std::string& userId, std::int64_t day);

    std::optional<HighLowGame> HighLow(const std::string& userId);
    void SetHighLow(const std::string& userId, const std::optional<HighLowGame>& game);

private:
    std::optional<QuendraService::UserTournamentProgressData> TournamentLocked(const std::string& userId,
                                                                               QuendraService::GameType gameType);

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
