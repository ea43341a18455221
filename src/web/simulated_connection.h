#pragma once
#include "web/login_connection_base.h"

namespace Quendra {

class WebApiConnection;

// A developer login presenting the configured games-service id without signing in; its replies are
// handled by the games-service provider.
class SimulatedConnection : public ILoginConnection {
public:
    explicit SimulatedConnection(WebApiConnection& webConnection);
    bool IsLinkAccount() const override { return mIsLinkAccount; }
    void SetIsLinkAccount(bool value) override { mIsLinkAccount = value; }
    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override { return true; }
    void LoginResponse(const ResponseResult& result) override;
    void RetryConnection() override;

private:
    WebApiConnection* mWebConnection;
    bool mIsLinkAccount = false;
};

// The desktop-store login: it cannot build a login request in this build, so its login never posts
// and ends in the login time-out.
class SteamConnection : public LoginConnectionBase {
public:
    using LoginConnectionBase::LoginConnectionBase;
    void InitSteamConnection();
    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override { return true; }
    void LoginResponse(const ResponseResult& result) override;
    void RetryConnection() override;

protected:
    Handling GetHandling() const override { return {"SteamConnection", false, false, false, "ID_Google"}; }
};

} // namespace Quendra
