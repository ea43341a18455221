#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "web/login_connection_base.h"
#include "records/web/deep_link_data.h"
#include "records/web/permission_data.h"

namespace Quendra {

// Login with the social network: its own login first (a first cancel brings the dialog back once), then
// the user id and access token to the server. Also the network's services other screens use: the friend
// list, the graph address and picture sizes, app events, app requests, feed posts, permissions and the
// app link.
class FacebookConnection : public LoginConnectionBase {
public:
    using LoginConnectionBase::LoginConnectionBase;

    enum class GraphVersion { V1 = 0, V2 = 1, Unversioned = 2, V2_1 = 3, V2_2 = 4, V2_8 = 5, V2_12 = 6 };

    // What a login dialog ended with; RawResult is a FacebookLoginCallbackData as JSON.
    struct FbLoginResult {
        bool Cancelled = false;
        std::string Error;
        std::string RawResult;
    };
    // Gets no result (null) when the dialog gave none.
    using LoginCallback = std::function<void(const FbLoginResult*)>;

    // The graph interface's base address, without a trailing "/".
    static inline std::string GraphBaseAddress = "https://graph.facebook.com";

    std::optional<std::vector<QuendraService::PermissionItemData>> FBPermissions;
    QuendraService::DeepLinkData FacebookDeepLinkData;
    std::string Base64String;

    // Starts the network and a login; the callback gets the dialog's result. Without one, the result
    // goes to OnLogin, which posts the login or reports the provider error.
    void InitFacebookConnection(LoginCallback onLogin = {});
    void OnInitComplete(LoginCallback onLogin);
    void OnLogin(const FbLoginResult* result);
    int AuthTryCount() const { return mAuthTryCount; }

    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override;
    void RetryConnection() override;

    std::string UserId() const;
    std::string CurrentAccessToken() const;
    // Seconds from 1970-01-01 to the token's expiry; 0 without a token.
    std::int64_t AccessTokenExpiresAt() const;
    // Whether the social network's own login holds an account now.
    bool IsLoggedIn() const;
    // Logged in, and the web client holds a session.
    bool IsReady() const;
    void Logout();

    // The signed-in player's friends on the social network (the graph's answer text); no answer when signed out.
    void FriendsRequest(std::function<void(const std::string& answer)> completion) const;
    void FbDebug(const std::string& eventName, std::optional<float> valueToSum = std::nullopt,
                 const std::map<std::string, std::string>& parameters = {});
    void ApiRequest(const std::string& query, const std::function<void(const std::string& rawResult)>& callback);
    void CheckPermissionsFacebook();
    bool CheckPermission(const std::string& name) const;
    void PublishPermissions();
    void FriendRequest(const std::vector<std::string>& userIds, const std::string& title, const std::string& message,
                       const std::string& data, const std::function<void(const std::string&)>& callback);
    void FBFeed(const std::string& toId, const std::string& link, const std::string& linkName,
                const std::string& linkDescription, const std::string& picture,
                const std::function<void(const std::string&)>& callback);
    void GetDeepLink();
    void DeepLinkCallback(const std::string& rawResult);
    static void ExceptionResponse(const std::string& text);

    static std::string GetGraphString(GraphVersion version);
    static std::string GetGraphString(int version) { return GetGraphString(static_cast<GraphVersion>(version)); }
    // A picture size of the 1920-pixel design scaled to this screen's width, halves to even.
    static int GetPictureDimension(int dimension);
    static int GetPictureDimension(int dimension, int screenWidth);
    // The parameters of an app link's query (the link is outside input: see the source for what is kept).
    static QuendraService::DeepLinkData ParseQueryString(const std::string& link);

protected:
    Handling GetHandling() const override { return {"FacebookConnection", false, true, false, "ID_Facebook"}; }
    void ApplyProfileLanguage(Quendra::PlayerData& session) override;

private:
    void ReplacePermissions(const std::string& rawResult);

    int mAuthTryCount = 0;
};

} // namespace Quendra
