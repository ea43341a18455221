#pragma once
#include <functional>
#include <string>
#include "web/login_connection_base.h"

namespace Quendra {

// Login with the social network: its own login first, then the user id and access token to the server.
class FacebookConnection : public LoginConnectionBase {
public:
    using LoginConnectionBase::LoginConnectionBase;

    // Starts the social network's login; its outcome posts the login or reports the provider error.
    void InitFacebookConnection();
    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override;
    void RetryConnection() override;
    // Whether the social network's own login holds an account now.
    bool IsLoggedIn() const;
    // The signed-in player's friends on the social network (the graph's answer text); no answer when signed out.
    void FriendsRequest(std::function<void(const std::string& answer)> completion) const;

protected:
    Handling GetHandling() const override { return {"FacebookConnection", false, true, false, "ID_Facebook"}; }
};

} // namespace Quendra
