#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Apple identity of a login request: the members of a platform identity-verification answer (not sent by this build).
struct AppleLoginData {
    std::optional<std::string> PlayerId;
    std::optional<std::string> BundleId;
    std::optional<std::string> PublicKeyUrl;
    std::optional<std::string> Signature;
    std::uint64_t Timestamp = 0;
    std::optional<std::string> Salt;
    std::optional<std::string> FullName;
    std::optional<std::string> Locale;

    AppleLoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
