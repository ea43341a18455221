#pragma once
#include <functional>
#include <string>

namespace Quendra {

// The games-service sign-in on this machine: a simulated account picker. The account comes from the
// environment variable QUENDRA_GAMES_SERVICE_ACCOUNT (a player id); without it the service is not
// available and every sign-in fails, as on a device without the games service. A signed-in account
// hands out a server auth code that the local game service accepts. Main thread only.
class GamesService {
public:
    static GamesService& Shared();

    bool IsAvailable() const;
    bool IsAuthenticated() const { return mSignedIn; }
    // The player id of the signed-in account; empty when signed out.
    const std::string& UserId() const { return mUserId; }
    // A one-time code for the game server; empty when signed out.
    std::string GetServerAuthCode() const;
    // One interactive sign-in; the completion runs at once with the outcome.
    void Authenticate(const std::function<void(bool)>& completion);
    void SignOut();

private:
    bool mSignedIn = false;
    std::string mUserId;
};

} // namespace Quendra
