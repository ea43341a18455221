#include "platform/services/social_network.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include "platform/services/named_code.h"

namespace Quendra {

SocialNetwork& SocialNetwork::Shared() { return ServiceLocator::Get<SocialNetwork>("SocialNetwork"); }

bool SocialNetwork::IsAvailable() const {
    const char* account = std::getenv("QUENDRA_SOCIAL_ACCOUNT");
    return !mNull && account && *account;
}

namespace {

// A granted permission's name is plain word characters; anything else is not asked for.
bool IsPermissionName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == '_'; });
}

int CancelsWanted() {
    const char* text = std::getenv("QUENDRA_SOCIAL_CANCELS");
    return text ? std::atoi(text) : 0;
}

} // namespace

void SocialNetwork::LogIn(const std::function<void(LoginOutcome)>& completion) {
    LogIn({"public_profile"}, completion);
}

void SocialNetwork::LogIn(const std::vector<std::string>& permissions,
                          const std::function<void(LoginOutcome)>& completion) {
    const bool publish =
        IsLoggedIn() && std::find(permissions.begin(), permissions.end(), "publish_actions") != permissions.end();
    if (IsAvailable() && mCancelled < CancelsWanted()) {
        ++mCancelled;
        if (completion) completion(LoginOutcome::Cancelled);
        return;
    }
    if (!publish) {
        LogOut();
        if (IsAvailable()) {
            const std::string account = std::getenv("QUENDRA_SOCIAL_ACCOUNT");
            const char* named = std::getenv("QUENDRA_SOCIAL_NAME");
            mAccessToken = NamedCode::Make("sn", NamedCode::PlayerName(named ? named : "", account));
            if (!mAccessToken.empty()) {
                mUserId = account;
                // Tokens of the network last sixty days.
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                mAccessTokenExpiresAt = std::chrono::duration_cast<std::chrono::seconds>(now).count() + 60 * 86400;
            }
        }
    }
    if (IsLoggedIn())
        for (const std::string& permission : permissions)
            if (IsPermissionName(permission) &&
                std::find(mPermissions.begin(), mPermissions.end(), permission) == mPermissions.end())
                mPermissions.push_back(permission);
    if (completion) completion(IsLoggedIn() ? LoginOutcome::LoggedIn : LoginOutcome::Error);
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const std::map<std::string, std::string>& parameters) {
    if (!IsLoggedIn()) return;
    Call call{"AppEvent", {name, valueToSum ? std::to_string(*valueToSum) : std::string()}};
    for (const auto& [key, value] : parameters) call.Arguments.push_back(key + "=" + value);
    mCalls.push_back(std::move(call));
}

void SocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& to,
                               const std::vector<std::string>& filters, const std::string& data,
                               const std::string& title, const std::function<void(const std::string&)>& completion) {
    if (!IsLoggedIn()) return;
    auto join = [](const std::vector<std::string>& parts) {
        std::string joined;
        for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
        return joined;
    };
    mCalls.push_back({"AppRequest", {message, join(to), join(filters), data, title}});
    if (completion) completion("{\"request\":\"" + std::to_string(mCalls.size()) + "\"}");
}

void SocialNetwork::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                              const std::string& linkCaption, const std::string& linkDescription,
                              const std::string& picture, const std::string& mediaSource,
                              const std::function<void(const std::string&)>& completion) {
    if (!IsLoggedIn()) return;
    mCalls.push_back({"FeedShare", {toId, link, linkName, linkCaption, linkDescription, picture, mediaSource}});
    if (completion) completion("{\"id\":\"" + std::to_string(mCalls.size()) + "\"}");
}

void SocialNetwork::GraphGet(const std::string& query,
                             const std::function<void(const std::string&)>& completion) const {
    if (!IsLoggedIn() || !completion) return;
    std::string answer = "{\"data\":[";
    if (query == "me/permissions")
        for (std::size_t i = 0; i < mPermissions.size(); ++i)
            answer +=
                (i ? "," : "") + std::string("{\"permission\":\"") + mPermissions[i] + "\",\"status\":\"granted\"}";
    completion(answer + "]}");
}

void SocialNetwork::FetchAppLink(const std::function<void(const std::string&)>& completion) const {
    if (!completion) return;
    const char* link = std::getenv("QUENDRA_SOCIAL_APP_LINK");
    completion(link ? link : "");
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
    mAccessTokenExpiresAt = 0;
    mPermissions.clear();
}

} // namespace Quendra
