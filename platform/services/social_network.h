#pragma once
#include "platform/core/service_locator.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {

// The social-network sign-in on this machine: a simulated account picker. The account comes from the
// environment variable QUENDRA_SOCIAL_ACCOUNT (a user id); without it the network is not available and
// every login ends in an error. The account's player name comes from QUENDRA_SOCIAL_NAME, else it is the
// user id. A signed-in account hands out an access token that the local game service accepts and from
// which it reads the player name, as the network's profile query gives it. QUENDRA_SOCIAL_CANCELS=N has
// the player cancel the first N login dialogs of the run. What the game asks of the network beyond the
// login (app events, app requests, feed posts) is kept in Calls() for checks to read. Main thread only.
class SocialNetwork {
public:
    enum class LoginOutcome { LoggedIn, Error, Cancelled };

    SocialNetwork() = default;
    // Never available: every log-in fails, whatever the environment says.
    explicit SocialNetwork(NullService) : mNull(true) {}
    static SocialNetwork& Shared();

    bool IsAvailable() const;
    bool IsLoggedIn() const { return !mUserId.empty(); }
    const std::string& UserId() const { return mUserId; }
    const std::string& AccessToken() const { return mAccessToken; }
    // One login asking for these permissions (read or publish); the completion runs at once with the outcome.
    // A publish login keeps the account and adds the granted permission.
    void LogIn(const std::function<void(LoginOutcome)>& completion);
    void LogIn(const std::vector<std::string>& permissions, const std::function<void(LoginOutcome)>& completion);
    void LogOut();
    // Seconds from 1970-01-01 to the access token's expiry; 0 without a token.
    std::int64_t AccessTokenExpiresAt() const { return mAccessTokenExpiresAt; }

    // One request to the network beyond the login: its kind ("AppEvent", "AppRequest", "FeedShare") and
    // its arguments in the order given.
    struct Call {
        std::string Kind;
        std::vector<std::string> Arguments;
    };
    const std::vector<Call>& Calls() const { return mCalls; }
    void ClearCalls() { mCalls.clear(); }
    // Nothing is sent while signed out.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters);
    void AppRequest(const std::string& message, const std::vector<std::string>& to,
                    const std::vector<std::string>& filters, const std::string& data, const std::string& title,
                    const std::function<void(const std::string& rawResult)>& completion);
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                   const std::string& mediaSource, const std::function<void(const std::string& rawResult)>& completion);
    // A graph query of the signed-in account; "me/permissions" answers the granted permissions as
    // {"data":[{"permission":..,"status":"granted"},..]}, other queries an empty data list. Signed out, no answer.
    void GraphGet(const std::string& query, const std::function<void(const std::string& rawResult)>& completion) const;
    // The link that started the application (QUENDRA_SOCIAL_APP_LINK); the completion gets it, or the
    // empty text when there was none.
    void FetchAppLink(const std::function<void(const std::string& rawResult)>& completion) const;
    // The signed-in account's friends on the network, as the graph interface answers: a JSON object whose
    // "data" array holds each friend's "id", "name", "installed" and "locale". The simulated graph takes
    // them from QUENDRA_SOCIAL_FRIENDS (ids separated by commas). Signed out, no answer comes.
    void FriendsRequest(const std::function<void(const std::string& answer)>& completion) const;

    // The player name an access token carries; empty when the token carries none or an unusable one.
    static std::string PlayerNameOf(const std::string& accessToken);

private:
    std::string mUserId;
    bool mNull = false;
    std::string mAccessToken;
    std::int64_t mAccessTokenExpiresAt = 0;
    std::vector<std::string> mPermissions;
    int mCancelled = 0;
    std::vector<Call> mCalls;
};

} // namespace Quendra
