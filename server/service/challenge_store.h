#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>
#include "records/web/challenge_progress.h"

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// Challenge stars, tickets and tutorial state per account, in the service's database; every statement
// binds its values. Safe from any thread (calls are serialised).
class ChallengeStore {
public:
    static constexpr std::int32_t StartingTickets = 5;

    // Its tables in the service's database.
    explicit ChallengeStore(ServiceDatabase& database);
    ~ChallengeStore();
    ChallengeStore(const ChallengeStore&) = delete;
    ChallengeStore& operator=(const ChallengeStore&) = delete;

    // Keeps the better of the stored and the new stars; true when the step had no stars before.
    bool RecordStep(const std::string& userId, std::int32_t set, std::int32_t step, std::int32_t stars);
    std::vector<QuendraService::ChallengeProgress> Progress(const std::string& userId);
    std::int32_t StarsInSet(const std::string& userId, std::int32_t set);
    std::int32_t Tickets(const std::string& userId);
    // One ticket less; the count left, or -1 when none was left.
    std::int32_t ConsumeTicket(const std::string& userId);
    void AddTickets(const std::string& userId, std::int32_t amount);
    // The tutorial flags; Completed | every module due for an account that never reported any.
    std::int32_t TutorialState(const std::string& userId);
    void SetTutorialState(const std::string& userId, std::int32_t state);

private:
    std::int32_t TicketsLocked(const std::string& userId);

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
