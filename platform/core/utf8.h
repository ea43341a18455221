#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Quendra {

// UTF-8 text helpers; texts from outside (servers, files, other players) are checked before use.
struct Utf8 {
    // True for well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
    static bool IsValid(std::string_view text);
    // Number of code points; each byte of a malformed sequence counts as one.
    static size_t Length(std::string_view text);
    // The first maxCodePoints code points, never cutting a sequence in two.
    static std::string_view Truncate(std::string_view text, size_t maxCodePoints);
    // The longest prefix of at most maxBytes bytes that ends on a code point boundary.
    static std::string_view TruncateBytes(std::string_view text, size_t maxBytes);
    // The code point at byte `pos` (< text.size()) and, in `length`, its byte count; a malformed byte
    // gives U+FFFD with length 1.
    static char32_t Decode(std::string_view text, size_t pos, size_t& length);
    // The text with each malformed byte replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
};

} // namespace Quendra
