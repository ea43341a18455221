#pragma once
#include "web/login_connection_base.h"

namespace Quendra {

// Login with the device id alone; the fallback after a failed games-service login.
class GuestConnection : public LoginConnectionBase {
public:
    using LoginConnectionBase::LoginConnectionBase;
    QuendraService::LoginRequest GetLoginRequest() override;
    QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) override;
    bool ReadyForConnection() override { return true; }
    void RetryConnection() override;

protected:
    Handling GetHandling() const override { return {"GuestConnection", true, false, false, "ID_Google"}; }
};

} // namespace Quendra
