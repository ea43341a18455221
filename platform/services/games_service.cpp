#include "platform/services/games_service.h"

#include <cstdlib>
#include "platform/services/named_code.h"

namespace Quendra {

GamesService& GamesService::Shared() {
    static GamesService service;
    return service;
}

bool GamesService::IsAvailable() const {
    const char* account = std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    return account && *account;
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

void GamesService::SignOut() {
    mSignedIn = false;
    mUserId.clear();
    mDisplayName.clear();
}

} // namespace Quendra
