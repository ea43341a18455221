#pragma once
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

protected:
    Handling GetHandling() const override { return {"FacebookConnection", false, true, false, "ID_Facebook"}; }
};

} // namespace Quendra
