#pragma once
#include <functional>
#include <string>
#include "web/login_connection_base.h"

namespace Quendra {

// Login with the games service: a silent sign-in polled on a small budget, then the server auth code.
class GoogleConnection : public LoginConnectionBase {
public:
    using LoginConnectionBase::LoginConnectionBase;

    // Poll budget of a sign-in sequence (0: not derived yet) and polls to wait before an attempt;
    // shared by every instance of the run.
    static inline int MaxTryCount = 0;
    static inline int MaxCurrentTryCount = 0;

    std::string AccessToken;
    std::string Email;

    // Starts a sign-in sequence; in user-id mode the callback gets the games-service user id (empty on
    // failure) and no login is posted.
    void InitGoogleConnection(bool isUserIdWanted, std::function<void(const std::string&)> onLogin);
    void BeginAuthentication();
    // One poll; true stops the polling.
    bool AuthUpdate();
    void OnAuthenticate(bool success);
    void RestartAuthentication();
    std::string UserId() const;
    bool IsAuthenticated() const;

    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override;
    void RetryConnection() override;

protected:
    Handling GetHandling() const override { return {"GoogleConnection", true, true, true, "ID_Google"}; }

private:
    void StartPoll();
    // The sign-in budget is spent: the user-id callback gets nothing, a login reports the failure.
    void GiveUp();
    static int DerivedMaxTryCount();

    std::function<void(const std::string&)> mOnLoginAction;
    bool mIsUserIdWanted = false;
    int mTryCount = 0;
    int mCurrentMaxTryCount = 0;
};

} // namespace Quendra
