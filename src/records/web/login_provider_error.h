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

inline const char* LoginProviderErrorName(LoginProviderError error) {
    switch (error) {
    case LoginProviderError::GoogleAuthenticationFailed: return "GoogleAuthenticationFailed";
    case LoginProviderError::GoogleCommonStatusCodeError: return "GoogleCommonStatusCodeError";
    case LoginProviderError::FacebookLoginError: return "FacebookLoginError";
    case LoginProviderError::FacebookLoginCanceled: return "FacebookLoginCanceled";
    case LoginProviderError::GameCenterFailed: return "GameCenterFailed";
    case LoginProviderError::GameCenterCancelled: return "GameCenterCancelled";
    case LoginProviderError::PsnFailed: return "PsnFailed";
    case LoginProviderError::PlatformAuthenticationErrorMax: return "PlatformAuthenticationErrorMax";
    }
    return "Unknown";
}

} // namespace Quendra
