#pragma once
#include <functional>
#include <string>

namespace Quendra {

// The social-network sign-in on this machine: a simulated account picker. The account comes from the
// environment variable QUENDRA_SOCIAL_ACCOUNT (a user id); without it the network is not available and
// every login ends in an error. The account's player name comes from QUENDRA_SOCIAL_NAME, else it is the
// user id. A signed-in account hands out an access token that the local game service accepts and from
// which it reads the player name, as the network's profile query gives it. Main thread only.
class SocialNetwork {
public:
    enum class LoginOutcome { LoggedIn, Error, Cancelled };

    static SocialNetwork& Shared();

    bool IsAvailable() const;
    bool IsLoggedIn() const { return !mUserId.empty(); }
    const std::string& UserId() const { return mUserId; }
    const std::string& AccessToken() const { return mAccessToken; }
    // One login; the completion runs at once with the outcome.
    void LogIn(const std::function<void(LoginOutcome)>& completion);
    void LogOut();
    // The signed-in account's friends on the network, as the graph interface answers: a JSON object whose
    // "data" array holds each friend's "id", "name", "installed" and "locale". The simulated graph takes
    // them from QUENDRA_SOCIAL_FRIENDS (ids separated by commas). Signed out, no answer comes.
    void FriendsRequest(const std::function<void(const std::string& answer)>& completion) const;

    // The player name an access token carries; empty when the token carries none or an unusable one.
    static std::string PlayerNameOf(const std::string& accessToken);

private:
    std::string mUserId;
    std::string mAccessToken;
};

} // namespace Quendra
