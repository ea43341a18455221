#pragma once
#include "web/response_result.h"
#include "records/web/login_request.h"
#include "records/web/merge_account_request.h"

namespace Quendra {

// A login provider: its sign-in, the bodies of "user/v2login/" and "user/mergeaccount/", and the
// handling of their replies. Not-implemented operations throw std::logic_error.
class ILoginConnection {
public:
    virtual ~ILoginConnection() = default;
    virtual bool IsLinkAccount() const = 0;
    virtual void SetIsLinkAccount(bool value) = 0;
    virtual QuendraService::LoginRequest GetLoginRequest() = 0;
    virtual QuendraService::MergeAccountRequest GetMergeRequest(bool mergeApproved) = 0;
    virtual bool ReadyForConnection() = 0;
    virtual void LoginResponse(const ResponseResult& result) = 0;
    virtual void RetryConnection() = 0;
};

} // namespace Quendra
