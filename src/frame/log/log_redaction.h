#pragma once
#include <string>
#include <string_view>

namespace Quendra {

// Masks secrets in text bound for a log: the value after any name that speaks of a token, password,
// secret, key, salt, auth code or authorization ("Token":"...", access_token=..., ServerPassword: ...),
// and the credential after "Bearer" or "Basic". Each masked value becomes "***"; the rest is kept.
struct LogRedaction {
    static constexpr std::string_view Mask = "***";
    static std::string Redact(std::string_view text);
    // True when a field of this name holds something that must never be logged.
    static bool IsSensitiveName(std::string_view name);
};

} // namespace Quendra
