/*
 * Reports the player's progress to the games service as achievements, event counts and a
 * leaderboard score. The constructor fills tables that link a threshold or a name to an
 * achievement id; a report looks up its ids there and passes them to Unlock, while currency
 * amounts go through Increment. Reports run inside Guarded, which logs a std::exception instead of
 * letting it reach the caller. AfterGameData and WebConnection_UserCurrencyUpdated take their
 * values from the web client's session and do nothing while it is absent.
 */
#include "web/google_connection.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include "frame/log/logger.h"
#include "platform/engine/debug.h"
#include "platform/services/games_service.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A vector keeps the keys in the order written, which is the order UnlockUpTo reports them in.
// With the prefix "achievement_level_", key 5 becomes "achievement_level_5".
std::vector<std::pair<std::int64_t, std::string>> Table(std::initializer_list<std::int64_t> keys, const char* prefix) {
    std::vector<std::pair<std::int64_t, std::string>> table;
    for (const std::int64_t key : keys) table.emplace_back(key, prefix + std::to_string(key));
    return table;
}

// Only the id is lower-cased: "Bronze" stays the lookup key and its id becomes
// "achievement_division_bronze". Lookups therefore have to match the listed spelling, capitals
// included.
std::map<std::string, std::string> Table(std::initializer_list<const char*> keys, const char* prefix) {
    std::map<std::string, std::string> table;
    for (const char* key : keys) table.emplace(key, prefix + Lower(key));
    return table;
}

// Each report keeps its own errors: a failing report never reaches the screen that asked for it.
template <class Report>
void Guarded(const char* name, Report report) {
    // This covers what report() throws while it runs. A completion callback that the service calls
    // after report() has returned is outside the try.
    try {
        report();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GoogleConnection.") + name + ": " + e.what());
    }
}

} // namespace

GoogleConnection::GoogleConnection(WebApiConnection& webConnection) : LoginConnectionBase(webConnection) {
    InitTables();
}

void GoogleConnection::InitTables() {
    mLevelAchievements = Table({2, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99}, "achievement_level_");
    mDivisionAchievements = Table({"Bronze", "Silver", "Gold", "Emerald", "Diamond", "Korvel", "Master", "Legend"},
                                  "achievement_division_");
    mMatchWinAchievements = Table({1000, 750, 500, 250, 100, 50, 25, 10, 5}, "achievement_wins_");
    mTrophyAchievements = Table({"ZuhmelCategory0", "ZuhmelCategory1", "ZuhmelCategory2", "ZuhmelComplete",
                                 "KorvelCategory0", "KorvelCategory1", "KorvelCategory2", "KorvelComplete"},
                                "achievement_trophy_");
    mWealthyAchievements = Table({5000, 10000, 50000, 100000, 500000}, "achievement_wealth_");
    mMatchWinEvents = Table({1000, 500, 250, 100, 50, 25, 10, 5, 1}, "event_wins_");
    mLevelEvents =
        Table({2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100},
              "event_level_");
}

// Progress of 100.0 means fully unlocked. The callback copies `id` but holds `report` as a bare
// pointer, so callers must pass text that outlives the answer, such as a string literal.
void GoogleConnection::Unlock(const std::string& id, const char* report) {
    GamesService::Shared().ReportProgress(id, 100.0, [report, id](bool success) {
        Logger::Log(std::string(report) + " " + id + " " + (success ? "true" : "false"), Logger::LogLevel::Debug_5);
    });
}

// Goes through the whole table without stopping early, so ascending and descending tables both
// work. With the match-win table, a count of 30 unlocks 25, 10 and 5, in that order. Nothing
// records earlier reports, so thresholds already passed are sent again at each call.
void GoogleConnection::UnlockUpTo(const std::vector<std::pair<std::int64_t, std::string>>& table, std::int64_t reached,
                                  const char* report) {
    for (const auto& [key, id] : table)
        if (key <= reached) Unlock(id, report);
}

void GoogleConnection::Increment(const char* eventId, int amount, const char* report) {
    Guarded(report, [&] {
        // Events only count up; a negative amount is no increment.
        if (amount <= 0) return;
        // The amount has to be positive by this point: as an unsigned 32-bit value, -1 would turn
        // into 4294967295.
        GamesService::Shared().IncrementEvent(eventId, static_cast<std::uint32_t>(amount));
        Logger::Log(std::string(report) + " " + eventId + " " + std::to_string(amount), Logger::LogLevel::Debug_5);
    });
}

void GoogleConnection::SendLevelup(int level) {
    Guarded("SendLevelup", [&] { UnlockUpTo(mLevelAchievements, level, "SendLevelup"); });
}

void GoogleConnection::SendMatchWin(int matchCount) {
    Guarded("SendMatchWin", [&] { UnlockUpTo(mMatchWinAchievements, matchCount, "SendMatchWin"); });
}

// A name that is not in the table is ignored without a log line.
void GoogleConnection::SendDivision(const std::string& divisionName) {
    Guarded("SendDivision", [&] {
        if (auto found = mDivisionAchievements.find(divisionName); found != mDivisionAchievements.end())
            Unlock(found->second, "SendDivision");
    });
}

void GoogleConnection::SendTrophy(const std::string& trophy) {
    Guarded("SendTrophy", [&] {
        if (auto found = mTrophyAchievements.find(trophy); found != mTrophyAchievements.end())
            Unlock(found->second, "SendTrophy");
    });
}

void GoogleConnection::SendFirstRankedMatchWin() {
    Guarded("SendFirstRankedMatchWin", [] {
        GamesService::Shared().ReportProgress(FirstRankedMatchWinAchievement, 100.0, [](bool success) {
            Logger::Log(std::string("FirstRankedMatchWin.Status: ") + (success ? "true" : "false"));
        });
    });
}

void GoogleConnection::SendGameMatchWin(QuendraService::GameType type) {
    Guarded("SendGameMatchWin", [&] {
        if (auto found = mGameWinAchievements.find(type); found != mGameWinAchievements.end())
            Unlock(found->second, "SendGameMatchWin");
    });
}

void GoogleConnection::SendFirstChallengeCompleted() {
    // Its achievement is not registered: the games service would refuse the empty id.
    Guarded("SendFirstChallengeCompleted", [this] {
        const std::string id = FirstChallengeCompletedAchievement;
        if (!id.empty()) Unlock(id, "SendFirstChallengeCompleted");
    });
}

void GoogleConnection::ReportScore(double elo) {
    Guarded("ReportScore", [&] {
        // NaN and the infinities have no integer value, and converting them would be undefined
        // behaviour. A finite score loses its fraction towards zero: 1499.9 is reported as 1499.
        if (!std::isfinite(elo)) return;
        GamesService::Shared().ReportScore(
            static_cast<std::int64_t>(std::trunc(elo)), EloLeaderboard, [](bool success) {
                Logger::Log(std::string("Leaderboard Report: ") + (success ? "true" : "false"),
                            Logger::LogLevel::Debug_5);
            });
    });
}

// Sources and sinks count on separate events, so an amount spent must be passed as a positive
// number too; Increment drops zero and below.
void GoogleConnection::SendGoldSource(int amount) { Increment(GoldSourceEvent, amount, "SendGoldSource"); }
void GoogleConnection::SendGoldSink(int amount) { Increment(GoldSinkEvent, amount, "SendGoldSink"); }
void GoogleConnection::SendChipSource(int amount) { Increment(ChipSourceEvent, amount, "SendChipSource"); }
void GoogleConnection::SendChipSink(int amount) { Increment(ChipSinkEvent, amount, "SendChipSink"); }

void GoogleConnection::WebConnection_UserCurrencyUpdated() {
    Guarded("WebConnection_UserCurrencyUpdated", [&] {
        const Quendra::PlayerData* session = WebConnection->PlayerData.get();
        if (!session || !session->UserData) return;
        // The balance as the service's 32-bit count: the low 32 bits, signed.
        const auto chips = static_cast<std::int32_t>(static_cast<std::uint32_t>(session->UserData->Chips));
        // A balance of 60000 unlocks the 5000, 10000 and 50000 achievements; one below 5000
        // unlocks none.
        UnlockUpTo(mWealthyAchievements, chips, "WealthAchievement");
    });
}

// Each level is tested before the next is read, since the session, its user record and the
// division can each be absent. A division name without an achievement is then dropped by
// SendDivision.
void GoogleConnection::AfterGameData() {
    const Quendra::PlayerData* session = WebConnection->PlayerData.get();
    if (session && session->UserData && session->UserData->DivisionData)
        SendDivision(session->UserData->DivisionData->DivisionName);
}

} // namespace Quendra
