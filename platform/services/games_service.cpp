#include "platform/services/games_service.h"

#include <cstdlib>
#include "platform/crypto/secure_random.h"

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
    if (!mSignedIn) return {};
    const auto bytes = SecureRandom::Bytes(16);
    if (!bytes) return {};
    static constexpr char Hex[] = "0123456789abcdef";
    std::string code = "gs-";
    for (const std::uint8_t b : *bytes) {
        code += Hex[b >> 4];
        code += Hex[b & 15];
    }
    return code;
}

void GamesService::Authenticate(const std::function<void(bool)>& completion) {
    mSignedIn = IsAvailable();
    mUserId = mSignedIn ? std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT") : "";
    if (completion) completion(mSignedIn);
}

void GamesService::SignOut() {
    mSignedIn = false;
    mUserId.clear();
}

} // namespace Quendra
