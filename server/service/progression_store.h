#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "web/records/game_type.h"
#include "web/records/user_season_progress_data.h"
#include "web/records/user_tournament_progress_data.h"

struct sqlite3;

namespace Quendra {

// The running high-low game of a player.
struct HighLowGame {
    std::int32_t PacketIndex = 0;
    std::int32_t BallId = 0;
    std::optional<std::int32_t> LastCompletedStepIndex;
};

// The season stars, pass ownership, tournament progress and high-low games of every player, in one SQLite
// file; every statement binds its values. Safe from any thread (calls are serialised).
class ProgressionStore {
  public:
    // Opens or creates the file; throws std::runtime_error when it cannot.
    explicit ProgressionStore(const std::filesystem::path& file);
    ~ProgressionStore();
    ProgressionStore(const ProgressionStore&) = delete;
    ProgressionStore& operator=(const ProgressionStore&) = delete;

    QuendraService::UserSeasonProgressData Season(const std::string& userId);
    // Adds stars (never below 0); the new total.
    std::int16_t AddStars(const std::string& userId, int stars);
    void SetKorvelPassPlayer(const std::string& userId, bool owner);

    std::vector<QuendraService::UserTournamentProgressData> Tournaments(const std::string& userId);
    std::optional<QuendraService::UserTournamentProgressData> Tournament(const std::string& userId, QuendraService::GameType gameType);
    void SetTournament(const std::string& userId, const QuendraService::UserTournamentProgressData& progress);

    std::optional<HighLowGame> HighLow(const std::string& userId);
    void SetHighLow(const std::string& userId, const std::optional<HighLowGame>& game);

  private:
    void Exec(const char* sql);
    std::optional<QuendraService::UserTournamentProgressData> TournamentLocked(const std::string& userId, QuendraService::GameType gameType);

    std::mutex mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
