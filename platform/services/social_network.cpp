#include "platform/services/social_network.h"

#include <algorithm>
#include <cctype>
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

void SocialNetwork::FriendsRequest(const std::function<void(const std::string&)>& completion) const {
    if (!IsLoggedIn() || !completion) return;
    const char* listed = std::getenv("QUENDRA_SOCIAL_FRIENDS");
    const std::string ids = listed ? listed : "";
    std::string answer = "{\"data\":[";
    bool first = true;
    for (std::size_t start = 0; start <= ids.size();) {
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        std::string id;
        // Only id characters: the answer never carries a quote or a control character.
        for (std::size_t i = start; i < end; ++i)
            if (std::isalnum(static_cast<unsigned char>(ids[i])) || ids[i] == '-' || ids[i] == '_' || ids[i] == '.')
                id += ids[i];
        if (!id.empty()) {
            answer += (first ? "" : ",") + std::string("{\"id\":\"") + id + "\",\"name\":\"" + id +
                      "\",\"installed\":true,\"locale\":\"en_US\"}";
            first = false;
        }
        start = end + 1;
    }
    completion(answer + "]}");
}

void SocialNetwork::LogOut() {
    mUserId.clear();
    mAccessToken.clear();
}

} // namespace Quendra
