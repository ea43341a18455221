#pragma once
#include "platform/core/service_locator.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quendra {

// The games-service sign-in on this machine: a simulated account picker. The account comes from the
// environment variable QUENDRA_GAMES_SERVICE_ACCOUNT (a player id); without it the service is not
// available and every sign-in fails, as on a device without the games service. The account's player name
// comes from QUENDRA_GAMES_SERVICE_NAME, else it is the player id. A signed-in account hands out a server
// auth code that the local game service accepts and from which it reads the player name, as a games
// service's code exchange gives it. Main thread only.
class GamesService {
public:
    GamesService() = default;
    // Never available: every sign-in fails, whatever the environment says.
    explicit GamesService(NullService) : mNull(true) {}
    static GamesService& Shared();

    bool IsAvailable() const;
    bool IsAuthenticated() const { return mSignedIn; }
    // The player id of the signed-in account; empty when signed out.
    const std::string& UserId() const { return mUserId; }
    // The player name of the signed-in account; empty when signed out.
    const std::string& DisplayName() const { return mDisplayName; }
    // A one-time code for the game server; empty when signed out.
    std::string GetServerAuthCode() const;
    // One interactive sign-in; the completion runs at once with the outcome.
    void Authenticate(const std::function<void(bool)>& completion);
    void SignOut();

    // The player name a server auth code carries; empty when the code carries none or an unusable one.
    static std::string PlayerNameOf(const std::string& serverAuthCode);

    // What the game told the service: achievement progress, event increments and leaderboard scores.
    enum class ReportKind { Achievement, Event, Score };
    struct Report {
        ReportKind Kind = ReportKind::Achievement;
        std::string Id;
        std::int64_t Value = 0;
        bool operator==(const Report&) const = default;
    };
    // Each completes at once: true when taken (signed in with an id), false otherwise. A taken report is
    // kept in Reports() and, when QUENDRA_GAMES_SERVICE_RECORD names a file, appended to it as one line
    // "achievement|event|score <id> <value>".
    void ReportProgress(const std::string& achievementId, double progress, const std::function<void(bool)>& completion);
    void IncrementEvent(const std::string& eventId, std::uint32_t steps);
    void ReportScore(std::int64_t score, const std::string& leaderboardId, const std::function<void(bool)>& completion);
    const std::vector<Report>& Reports() const { return mReports; }
    void ClearReports() { mReports.clear(); }

private:
    bool Record(Report report);

    std::vector<Report> mReports;
    bool mNull = false;
    bool mSignedIn = false;
    std::string mUserId;
    std::string mDisplayName;
};

} // namespace Quendra
