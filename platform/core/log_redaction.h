#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Quendra {

// Masks secrets in text bound for a log. After any name that speaks of a token, password, secret, key, salt,
// signature, cookie, auth code or authorization, followed by ':' or '=' (also url-encoded as %3A or %3D) and any
// white space, line breaks included, the whole value becomes "***" whatever its form: a quoted or escaped-quoted
// text, a number or word, a list or an object (to its matching bracket), a url-encoded value. The credential
// after "Bearer" or "Basic" is masked too. A value cut off by the end of the text is masked to the end.
// The rest of the text is kept. Pure; callable from any thread.
struct LogRedaction {
    static constexpr std::string_view Mask = "***";
    static std::string Redact(std::string_view text);
    // True when a field of this name holds something that must never be logged.
    static bool IsSensitiveName(std::string_view name);
    // A short, loggable head of a text from outside: at most maxBytes (cut on a UTF-8 boundary), redacted,
    // control bytes shown as '?', and "..." when cut.
    static std::string Head(std::string_view text, std::size_t maxBytes = 160);
};

} // namespace Quendra
