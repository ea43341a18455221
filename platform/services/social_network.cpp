#include "platform/services/social_network.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include "platform/services/named_code.h"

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
    if (IsAvailable()) {
        const std::string account = std::getenv("QUENDRA_SOCIAL_ACCOUNT");
        const char* named = std::getenv("QUENDRA_SOCIAL_NAME");
        mAccessToken = NamedCode::Make("sn", NamedCode::PlayerName(named ? named : "", account));
        if (!mAccessToken.empty()) mUserId = account;
    }
    if (completion) completion(IsLoggedIn() ? LoginOutcome::LoggedIn : LoginOutcome::Error);
}

std::string SocialNetwork::PlayerNameOf(const std::string& accessToken) { return NamedCode::NameOf("sn", accessToken); }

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
