#pragma once
#include <cstdint>

namespace Quendra {

// Why a provider's own sign-in failed, carried by a login failure.
enum class LoginProviderError : std::int32_t {
    GoogleAuthenticationFailed = 0,
    GoogleCommonStatusCodeError = 1,
    FacebookLoginError = 2,
    FacebookLoginCanceled = 3,
    GameCenterFailed = 4,
    GameCenterCancelled = 5,
    PsnFailed = 6,
    PlatformAuthenticationErrorMax = 7,
};

const char* LoginProviderErrorName(LoginProviderError error);

} // namespace Quendra
