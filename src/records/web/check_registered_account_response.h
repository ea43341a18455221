#pragma once
namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Whether a provider account already belongs to a registered account.
struct CheckRegisteredAccountResponse {
    bool IsAccountRegistered = false;

    CheckRegisteredAccountResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
