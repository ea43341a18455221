#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "platform/core/event.h"
#include "web/login_connection_base.h"
#include "records/web/game_type.h"

namespace Quendra {

// Login with the games service: a silent sign-in polled on a small budget, then the server auth code.
// The same object reports achievements, events and the Elo score to the games service.
class GoogleConnection : public LoginConnectionBase {
public:
    explicit GoogleConnection(WebApiConnection& webConnection);

    // Poll budget of a sign-in sequence (0: not derived yet) and polls to wait before an attempt;
    // shared by every instance of the run.
    static inline int MaxTryCount = 0;
    static inline int MaxCurrentTryCount = 0;

    std::string AccessToken;
    std::string Email;

    // Starts a sign-in sequence; in user-id mode the callback gets the games-service user id (empty on
    // failure) and no login is posted.
    void InitGoogleConnection(bool isUserIdWanted, std::function<void(const std::string&)> onLogin);
    void BeginAuthentication();
    // One poll; true stops the polling.
    bool AuthUpdate();
    void OnAuthenticate(bool success);
    void RestartAuthentication();
    std::string UserId() const;
    bool IsAuthenticated() const;

    // Reports; each keeps its own errors. Tables list their keys in report order.
    void SendLevelup(int level);
    void SendMatchWin(int matchCount);
    void SendDivision(const std::string& divisionName);
    void SendTrophy(const std::string& trophy);
    void SendFirstRankedMatchWin();
    void SendGameMatchWin(QuendraService::GameType type);
    void SendFirstChallengeCompleted();
    void ReportScore(double elo);
    void SendGoldSource(int amount);
    void SendGoldSink(int amount);
    void SendChipSource(int amount);
    void SendChipSink(int amount);

    // The games-service ids of our registration.
    static constexpr const char* FirstRankedMatchWinAchievement = "achievement_first_ranked_win";
    static constexpr const char* FirstChallengeCompletedAchievement = "";
    static constexpr const char* EloLeaderboard = "leaderboard_elo";
    static constexpr const char* GoldSourceEvent = "event_gold_source";
    static constexpr const char* GoldSinkEvent = "event_gold_sink";
    static constexpr const char* ChipSourceEvent = "event_chip_source";
    static constexpr const char* ChipSinkEvent = "event_chip_sink";

    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override;
    void RetryConnection() override;

protected:
    Handling GetHandling() const override { return {"GoogleConnection", true, true, true, "ID_Google"}; }
    void AfterGameData() override;

private:
    void StartPoll();
    // The sign-in budget is spent: the user-id callback gets nothing, a login reports the failure.
    void GiveUp();
    static int DerivedMaxTryCount();
    void InitTables();
    // Unlocks each achievement whose key is at most `reached`, in table order.
    void UnlockUpTo(const std::vector<std::pair<std::int64_t, std::string>>& table, std::int64_t reached,
                    const char* report);
    void Unlock(const std::string& id, const char* report);
    void Increment(const char* eventId, int amount, const char* report);
    void WebConnection_UserCurrencyUpdated();

    std::vector<std::pair<std::int64_t, std::string>> mLevelAchievements;
    std::vector<std::pair<std::int64_t, std::string>> mMatchWinAchievements;
    std::map<std::string, std::string> mDivisionAchievements;
    std::map<std::string, std::string> mTrophyAchievements;
    std::vector<std::pair<std::int64_t, std::string>> mWealthyAchievements;
    std::map<QuendraService::GameType, std::string> mGameWinAchievements;
    std::vector<std::pair<std::int64_t, std::string>> mLevelEvents;
    std::vector<std::pair<std::int64_t, std::string>> mMatchWinEvents;
    bool mIsInited = false;
    EventScope mScope;

    std::function<void(const std::string&)> mOnLoginAction;
    bool mIsUserIdWanted = false;
    int mTryCount = 0;
    int mCurrentMaxTryCount = 0;
};

} // namespace Quendra
