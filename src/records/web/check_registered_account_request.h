#pragma once
#include "records/web/login_provider.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Asks whether a provider account already belongs to a registered account ("user/isaccountregistered/").
struct CheckRegisteredAccountRequest {
    std::string SocialNetworkAccountID;
    QuendraService::LoginProvider Provider{};

    CheckRegisteredAccountRequest() = default;
    CheckRegisteredAccountRequest(std::string socialNetworkAccountId, QuendraService::LoginProvider provider)
        : SocialNetworkAccountID(std::move(socialNetworkAccountId)), Provider(provider) {}

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
