#include "platform/services/social_network.h"

#include <cstdlib>
#include "platform/crypto/secure_random.h"

namespace Quendra {

SocialNetwork& SocialNetwork::Shared() {
    static SocialNetwork network;
    return network;
}

bool SocialNetwork::IsAvailable() const {
    const char* account = std::getenv("QUENDRA_SOCIAL_ACCOUNT");
    return account && *account;
}

void SocialNetwork::LogIn(const std::function<void(LoginOutcome)>& completion) {
    LogOut();
    const auto bytes = SecureRandom::Bytes(16);
    if (IsAvailable() && bytes) {
        static constexpr char Hex[] = "0123456789abcdef";
        mAccessToken = "sn-";
        for (const std::uint8_t b : *bytes) {
            mAccessToken += Hex[b >> 4];
            mAccessToken += Hex[b & 15];
        }
        mUserId = std::getenv("QUENDRA_SOCIAL_ACCOUNT");
    }
    if (completion) completion(IsLoggedIn() ? LoginOutcome::LoggedIn : LoginOutcome::Error);
}

void SocialNetwork::LogOut() {
    mUserId.clear();
    mAccessToken.clear();
}

} // namespace Quendra
