#include "platform/services/games_service.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include "platform/services/named_code.h"

namespace Quendra {

GamesService& GamesService::Shared() { return ServiceLocator::Get<GamesService>("GamesService"); }

bool GamesService::IsAvailable() const {
    const char* account = std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    return !mNull && account && *account;
}

std::string GamesService::GetServerAuthCode() const {
    return mSignedIn ? NamedCode::Make("gs", mDisplayName) : std::string();
}

std::string GamesService::PlayerNameOf(const std::string& serverAuthCode) {
    return NamedCode::NameOf("gs", serverAuthCode);
}

void GamesService::Authenticate(const std::function<void(bool)>& completion) {
    mSignedIn = IsAvailable();
    mUserId = mSignedIn ? std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT") : "";
    mDisplayName.clear();
    if (mSignedIn) {
        const char* named = std::getenv("QUENDRA_GAMES_SERVICE_NAME");
        mDisplayName = NamedCode::PlayerName(named ? named : "", mUserId);
    }
    if (completion) completion(mSignedIn);
}

bool GamesService::Record(Report report) {
    if (!mSignedIn || report.Id.empty()) return false;
    if (const char* file = std::getenv("QUENDRA_GAMES_SERVICE_RECORD"); file && *file) {
        static constexpr const char* kKinds[] = {"achievement", "event", "score"};
        std::ofstream out(file, std::ios::app);
        out << kKinds[static_cast<int>(report.Kind)] << ' ' << report.Id << ' ' << report.Value << '\n';
    }
    mReports.push_back(std::move(report));
    return true;
}

void GamesService::ReportProgress(const std::string& achievementId, double progress,
                                  const std::function<void(bool)>& completion) {
    const bool taken =
        Record({ReportKind::Achievement, achievementId, static_cast<std::int64_t>(std::llround(progress))});
    if (completion) completion(taken);
}

void GamesService::IncrementEvent(const std::string& eventId, std::uint32_t steps) {
    Record({ReportKind::Event, eventId, steps});
}

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               const std::function<void(bool)>& completion) {
    const bool taken = Record({ReportKind::Score, leaderboardId, score});
    if (completion) completion(taken);
}

void GamesService::SignOut() {
    mSignedIn = false;
    mUserId.clear();
    mDisplayName.clear();
}

} // namespace Quendra
