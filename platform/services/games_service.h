#pragma once
#include <functional>
#include <string>

namespace Quendra {

// The games-service sign-in on this machine: a simulated account picker. The account comes from the
// environment variable QUENDRA_GAMES_SERVICE_ACCOUNT (a player id); without it the service is not
// available and every sign-in fails, as on a device without the games service. The account's player name
// comes from QUENDRA_GAMES_SERVICE_NAME, else it is the player id. A signed-in account hands out a server
// auth code that the local game service accepts and from which it reads the player name, as a games
// service's code exchange gives it. Main thread only.
class GamesService {
public:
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

private:
    bool mSignedIn = false;
    std::string mUserId;
    std::string mDisplayName;
};

} // namespace Quendra
