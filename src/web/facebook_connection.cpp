/*
 * Runs the social network's login and turns its outcome into a server login through WebConnection.
 * A login passes from InitFacebookConnection to OnInitComplete, which packs the outcome as a
 * result, and on to OnLogin, which posts the login, shows the dialog once more or reports a
 * failure. The user id and token are read from the shared SocialNetwork whenever they are needed;
 * this class keeps no copy. Permission checks work on FBPermissions, a list that
 * ReplacePermissions fills from a graph answer. An app link is parsed into FacebookDeepLinkData
 * before its login is posted.
 */
#include "web/facebook_connection.h"

#include <cctype>
#include <cmath>
#include <exception>
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/debug.h"
#include "platform/json/json.h"
#include "platform/render/screen.h"
#include "platform/services/social_network.h"
#include "web/player_data.h"
#include "records/web/facebook_login_callback_data.h"
#include "records/web/fb_login_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

namespace {

// Asked for at a login from OnInitComplete. ResultOf writes the same two names, comma-separated,
// into its record, so both places have to change together.
constexpr const char* kReadPermissions[] = {"user_friends", "email"};

// Gives each outcome a form OnLogin can tell apart. An error sets Error and leaves RawResult
// empty; a cancel and a success both carry a JSON record and differ in whether `cancelled` has
// text. Without a record for the cancel, OnLogin would report a provider error instead of showing
// the dialog again.
FacebookConnection::FbLoginResult ResultOf(SocialNetwork::LoginOutcome outcome) {
    FacebookConnection::FbLoginResult result;
    if (outcome == SocialNetwork::LoginOutcome::Error) {
        result.Error = "The social network's login failed";
        return result;
    }
    QuendraService::FacebookLoginCallbackData data;
    if (outcome == SocialNetwork::LoginOutcome::Cancelled) {
        data.cancelled = "true";
        result.Cancelled = true;
    } else {
        const SocialNetwork& network = SocialNetwork::Shared();
        data.user_id = network.UserId();
        data.access_token = network.AccessToken();
        data.expiration_timestamp = std::to_string(network.AccessTokenExpiresAt());
        data.opened = "true";
        data.permissions = "user_friends,email";
    }
    result.RawResult = Json::Write(data);
    return result;
}

// The dialog's record, when the result holds one that was not cancelled.
bool AcceptedLogin(const FacebookConnection::FbLoginResult& result) {
    if (!result.Error.empty() || result.RawResult.empty()) return false;
    auto read = Json::Read<QuendraService::FacebookLoginCallbackData>(result.RawResult);
    return read.Ok() && read.Value().cancelled.empty();
}

// Refuses the bytes 0x00 to 0x20 and 0x7F; bytes from 0x80 up, as in UTF-8 text, pass. The cast
// matters where char is signed: there 0xC3 would be -61 and count as a control character.
bool IsQueryText(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

// Refusing the empty text drops the gap between two separators, as in "12%2C%2C34". The cast is
// needed because std::isalnum is undefined for negative values other than EOF.
bool IsIdText(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

} // namespace

// The default callback holds `this`, so the connection has to outlive a login still waiting for
// its answer. A callback from the caller takes the place of OnLogin, and with it the duty to act
// on the result.
void FacebookConnection::InitFacebookConnection(LoginCallback onLogin) {
    if (!onLogin) onLogin = [this](const FbLoginResult* result) { OnLogin(result); };
    // The network's set-up has nothing to wait for here.
    OnInitComplete(std::move(onLogin));
}

// With an account already held, the callback runs before this method returns; otherwise the login
// goes through WebConnection->Invoke. Callers must cope with both. The result is a local of the
// calling code, so a callback that needs it later has to copy it.
void FacebookConnection::OnInitComplete(LoginCallback onLogin) {
    if (IsLoggedIn()) {
        Logger::Log("fb already logged in, calling on login", Logger::LogLevel::Debug_5);
        const FbLoginResult result = ResultOf(SocialNetwork::LoginOutcome::LoggedIn);
        if (onLogin) onLogin(&result);
        return;
    }
    Logger::Log("fb is not logged in, login in", Logger::LogLevel::Debug_5);
    // The network answers later, as its own login dialog would.
    WebConnection->Invoke("SocialNetworkLogin", 0.0f, [onLogin = std::move(onLogin)] {
        SocialNetwork::Shared().LogIn({std::begin(kReadPermissions), std::end(kReadPermissions)},
                                      [&onLogin](SocialNetwork::LoginOutcome outcome) {
                                          const FbLoginResult result = ResultOf(outcome);
                                          if (onLogin) onLogin(&result);
                                      });
    });
}

// A null result, one with Error set or one without a record ends in the provider error at the
// bottom. An accepted record posts the login; a cancelled or unreadable one goes through the retry
// count.
void FacebookConnection::OnLogin(const FbLoginResult* result) {
    if (!result) Debug::Log("login result is null.");
    else if (result->Error.empty() && !result->RawResult.empty()) {
        if (AcceptedLogin(*result)) {
            // This provider never posts in link mode from here.
            WebConnection->SendLoginRequest(LoginProvider::Facebook, false);
            return;
        }
        // A first cancel brings the dialog back once; every later one is a failure.
        if (++mAuthTryCount > 1) {
            // The count is raised before the test: the first refusal makes it 1 and goes on to the
            // dialog below, the second makes it 2 and ends here.
            WebConnection->OnLoginFailed(ResponseCode::Fail, LoginProviderError::FacebookLoginCanceled, std::nullopt);
            return;
        }
        OnInitComplete([this](const FbLoginResult* again) { OnLogin(again); });
        return;
    }
    WebConnection->OnLoginFailed(ResponseCode::Fail, LoginProviderError::FacebookLoginError, std::nullopt);
}

QuendraService::LoginRequest FacebookConnection::GetLoginRequest() {
    auto request = RequestOf(LoginProvider::Facebook, "FacebookAndroid");
    QuendraService::FBLoginData data;
    data.AccessToken = CurrentAccessToken();
    // Seconds since 1970 become ticks on DateTime's own scale: an expiry of 60 gives
    // UnixEpochTicks plus 60 times TicksPerSecond. Without a token the expiry is 0 and the date is
    // 1970-01-01 itself.
    data.AccessTokenExpire =
        DateTime(DateTime::UnixEpochTicks + AccessTokenExpiresAt() * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
    data.FBId = UserId();
    request.FBLoginData = data;
    return request;
}

QuendraService::MergeAccountRequest FacebookConnection::GetMergeRequest(bool mergeApproved) {
    return MergeOf(mergeApproved);
}

bool FacebookConnection::ReadyForConnection() { return !UserId().empty() && !CurrentAccessToken().empty(); }

void FacebookConnection::RetryConnection() { WebConnection->InitLoginProvider(LoginProvider::Facebook); }

std::string FacebookConnection::UserId() const { return SocialNetwork::Shared().UserId(); }
std::string FacebookConnection::CurrentAccessToken() const { return SocialNetwork::Shared().AccessToken(); }
std::int64_t FacebookConnection::AccessTokenExpiresAt() const { return SocialNetwork::Shared().AccessTokenExpiresAt(); }
bool FacebookConnection::IsLoggedIn() const { return SocialNetwork::Shared().IsLoggedIn(); }
bool FacebookConnection::IsReady() const { return IsLoggedIn() && WebConnection->PlayerData; }

void FacebookConnection::Logout() { SocialNetwork::Shared().LogOut(); }

// The app event is sent even when the session has no user record, and a session without LoginData
// counts as a plain "Login".
void FacebookConnection::ApplyProfileLanguage(Quendra::PlayerData& session) {
    if (session.UserData) Quendra::SettingsManager::ApplyLanguage(static_cast<int>(session.UserData->LanguageSetting));
    FbDebug(session.LoginData && session.LoginData->IsNewUser ? "Registered" : "Login");
}

void FacebookConnection::FriendsRequest(std::function<void(const std::string&)> completion) const {
    if (!IsLoggedIn()) return;
    SocialNetwork::Shared().FriendsRequest(completion);
}

void FacebookConnection::FbDebug(const std::string& eventName, std::optional<float> valueToSum,
                                 const std::map<std::string, std::string>& parameters) {
    if (!IsLoggedIn()) return;
    try {
        SocialNetwork::Shared().LogAppEvent(eventName, valueToSum, parameters);
    } catch (const std::exception& e) {
        Debug::Log(std::string("EXCEPTION at FacebookConnection.FbDebug : ") + e.what());
    }
}

// While signed out the callback is not called at all, so a caller must not depend on it to finish
// its own work.
void FacebookConnection::ApiRequest(const std::string& query, const std::function<void(const std::string&)>& callback) {
    if (!IsLoggedIn()) return;
    SocialNetwork::Shared().GraphGet(query, callback);
}

// The list is replaced only after a good read; an unreadable answer leaves the previous one in
// force.
void FacebookConnection::ReplacePermissions(const std::string& rawResult) {
    auto read = Json::Read<QuendraService::PermissionData>(rawResult);
    if (!read.Ok()) {
        Logger::LogError("FacebookConnection: unreadable permission list: " + read.Error());
        return;
    }
    FBPermissions = std::move(read.Value().data);
}

void FacebookConnection::CheckPermissionsFacebook() {
    ApiRequest("me/permissions", [this](const std::string& raw) { ReplacePermissions(raw); });
}

// Answers from the last list read, without asking the network. Until a first answer has arrived
// the result is false, which then means "not known" rather than "not held".
bool FacebookConnection::CheckPermission(const std::string& name) const {
    if (!IsLoggedIn() || !FBPermissions) return false;
    for (const auto& item : *FBPermissions)
        if (item.permission == name) return true;
    return false;
}

// A permission already listed only gets its list refreshed. Otherwise a second login asks for it,
// and the list is fetched again after acceptance, because ResultOf's permission text is fixed and
// does not show the new grant.
void FacebookConnection::PublishPermissions() {
    if (CheckPermission("publish_actions")) {
        CheckPermissionsFacebook();
        return;
    }
    // CheckPermission is also false when signed out; without this test that case would go on to
    // the login.
    if (!IsLoggedIn()) return;
    SocialNetwork::Shared().LogIn({"publish_actions"}, [this](SocialNetwork::LoginOutcome outcome) {
        if (AcceptedLogin(ResultOf(outcome))) CheckPermissionsFacebook();
    });
}

void FacebookConnection::FriendRequest(const std::vector<std::string>& userIds, const std::string& title,
                                       const std::string& message, const std::string& data,
                                       const std::function<void(const std::string&)>& callback) {
    if (!IsLoggedIn()) return;
    SocialNetwork::Shared().AppRequest(message, userIds, {"all", "app_users", "app_non_users"}, data, title, callback);
}

void FacebookConnection::FBFeed(const std::string& toId, const std::string& link, const std::string& linkName,
                                const std::string& linkDescription, const std::string& picture,
                                const std::function<void(const std::string&)>& callback) {
    if (!IsLoggedIn()) return;
    SocialNetwork::Shared().FeedShare(toId, link, linkName, "", linkDescription, picture, "", callback);
}

void FacebookConnection::GetDeepLink() {
    SocialNetwork::Shared().FetchAppLink([this](const std::string& raw) { DeepLinkCallback(raw); });
}

// The link is stored first, so that it is in place when the login is posted. An empty answer keeps
// the data of an earlier link, and the login is posted either way.
void FacebookConnection::DeepLinkCallback(const std::string& rawResult) {
    if (!rawResult.empty()) FacebookDeepLinkData = ParseQueryString(rawResult);
    WebConnection->SendLoginRequest(LoginProvider::Facebook, false);
}

void FacebookConnection::ExceptionResponse(const std::string& text) { Debug::Log("Exception response: " + text); }

// V2_8 gives the base followed by "/v2.8/". Unversioned, or a number from the int overload that
// matches no case, gives the bare base without a trailing slash.
std::string FacebookConnection::GetGraphString(GraphVersion version) {
    const char* path = nullptr;
    switch (version) {
    case GraphVersion::V1: path = "/v1.0/"; break;
    case GraphVersion::V2: path = "/v2.0/"; break;
    case GraphVersion::V2_1: path = "/v2.1/"; break;
    case GraphVersion::V2_2: path = "/v2.2/"; break;
    case GraphVersion::V2_8: path = "/v2.8/"; break;
    case GraphVersion::V2_12: path = "/v2.12/"; break;
    default: break;
    }
    return path ? GraphBaseAddress + path : GraphBaseAddress;
}

int FacebookConnection::GetPictureDimension(int dimension) { return GetPictureDimension(dimension, Screen::Width()); }

// At a width of 960 the factor is 0.5: a dimension of 5 scales to 2.5 and gives 2, while 7 scales
// to 3.5 and gives 4. std::nearbyint follows the current rounding mode; halves go to even in the
// default one.
int FacebookConnection::GetPictureDimension(int dimension, int screenWidth) {
    const float scaled = static_cast<float>(screenWidth) / 1920.0f * static_cast<float>(dimension);
    return static_cast<int>(std::nearbyint(scaled));
}

QuendraService::DeepLinkData FacebookConnection::ParseQueryString(const std::string& link) {
    // The link comes from outside: a very long one is kept whole but not read, and a piece with spaces or
    // control characters, or a request id that is not an id, is skipped. Values stay as they came (no
    // percent-decoding), so nothing in a value can become another key.
    constexpr std::size_t kMaxLink = 4096;
    QuendraService::DeepLinkData data;
    data.DeepLink = link;
    const std::size_t question = link.find('?');
    if (question == std::string::npos) return data;
    if (link.size() > kMaxLink) {
        Logger::LogError("FacebookConnection.ParseQueryString: app link too long, its query is ignored");
        return data;
    }
    const std::string query = link.substr(question);
    // Links a query key to the field that receives it, so another single-value parameter needs
    // just a row here. Keys not listed are dropped; request_ids is handled apart because it fills
    // a list.
    std::map<std::string, std::string QuendraService::DeepLinkData::*> members = {
        {"challenge_id", &QuendraService::DeepLinkData::ChallengeId},
        {"ref", &QuendraService::DeepLinkData::Ref},
        {"app_request_type", &QuendraService::DeepLinkData::AppRequestType},
        {"notif_t", &QuendraService::DeepLinkData::NotificationType},
        {"fb_source", &QuendraService::DeepLinkData::FBSource},
        {"lobbyRedirect", &QuendraService::DeepLinkData::LobbyRedirect},
        {"rewardId", &QuendraService::DeepLinkData::RewardId},
        {"utm_source", &QuendraService::DeepLinkData::UtmSource},
        {"utm_medium", &QuendraService::DeepLinkData::UtmMedium},
        {"utm_content", &QuendraService::DeepLinkData::UtmContent},
        {"utm_campaign", &QuendraService::DeepLinkData::UtmCampaign},
        {"opponent_elo", &QuendraService::DeepLinkData::OpponentElo}};
    std::size_t start = 0;
    // The last piece moves start one past query.size(), which ends the loop. An '&' at the very
    // end yields one empty piece, dropped by the '=' test.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string piece;
        for (std::size_t i = start; i < end; ++i)
            if (query[i] != '?') piece += query[i];
        start = end + 1;
        const std::size_t equals = piece.find('=');
        // Exactly one '=' is required: "ref" and "ref=a=b" are both skipped, while "ref=" passes
        // and stores an empty value.
        if (equals == std::string::npos || piece.find('=', equals + 1) != std::string::npos) continue;
        const std::string key = piece.substr(0, equals);
        const std::string value = piece.substr(equals + 1);
        if (key.empty() || !IsQueryText(piece)) continue;
        if (key == "request_ids") {
            // For "12%2C34" `from` takes the values 0 and 5, giving "12" and "34", then 10, which
            // is past the size of 7 and ends the loop. The step of 3 is the length of "%2C".
            for (std::size_t from = 0; from <= value.size();) {
                std::size_t to = value.find("%2C", from);
                if (to == std::string::npos) to = value.size();
                const std::string id = value.substr(from, to - from);
                if (IsIdText(id)) data.RequestIds.push_back(id);
                from = to + 3;
            }
        } else if (auto member = members.find(key); member != members.end()) {
            // A key that comes twice keeps its last value, whereas repeated request_ids add to the
            // list.
            data.*(member->second) = value;
        }
    }
    return data;
}

} // namespace Quendra
