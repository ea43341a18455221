/*
 * Copies a text in one pass from left to right, replacing secret values on the way. Redact splits
 * off runs of name characters; a sensitive name followed by a separator, or an authentication
 * scheme word followed by a space, hands the position to MaskValue, which writes the mask and
 * returns where copying goes on. Names, quotes and separators are kept so the line stays readable.
 */
#include "frame/log/log_redaction.h"

#include <array>
#include <cctype>

namespace Quendra {
namespace {
// Matched anywhere in the lower-cased name, so "AccessToken" hits "token"; the entries must be
// lower case themselves.
constexpr std::array<std::string_view, 17> kSensitiveParts = {
    "token",      "password", "passwd",  "secret",      "authorization", "authcode",
    "apikey",     "api_key",  "api-key", "appkey",      "app_key",       "privatekey",
    "private_key", "encryptionkey", "encryption_key", "salt", "credential",
};
constexpr std::array<std::string_view, 2> kAuthSchemes = {"bearer", "basic"};

// Underscore and hyphen count, which keeps "access_token" and "api-key" whole. The cast matters:
// isalnum is undefined for negative char values.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsAuthScheme(std::string_view word) {
    const std::string lower = Lower(word);
    for (std::string_view scheme : kAuthSchemes)
        if (lower == scheme) return true;
    return false;
}

size_t SkipSpaces(std::string_view text, size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    return pos;
}

// End of an unquoted value: the next delimiter of JSON, query strings, headers or prose.
size_t BareValueEnd(std::string_view text, size_t pos) {
    while (pos < text.size() && std::string_view(",;&}] \t\r\n\"'").find(text[pos]) == std::string_view::npos) ++pos;
    return pos;
}

// End of a quoted value starting after its opening quote (backslash escapes honoured).
size_t QuotedValueEnd(std::string_view text, size_t pos, char quote) {
    while (pos < text.size() && text[pos] != quote) pos += text[pos] == '\\' ? 2 : 1;
    // A backslash as the last character makes the step of 2 overshoot, so the result is capped at
    // the length.
    return pos < text.size() ? pos : text.size();
}

// Appends the masked form of the value at `pos` and returns where the text goes on.
size_t MaskValue(std::string_view text, size_t pos, std::string& out) {
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
        const char quote = text[pos];
        const size_t end = QuotedValueEnd(text, pos + 1, quote);
        out += quote;
        out += LogRedaction::Mask;
        // An unclosed quote masks everything to the end and gets no closing quote.
        if (end < text.size()) out += quote;
        return end < text.size() ? end + 1 : end;
    }
    size_t end = BareValueEnd(text, pos);
    if (end == pos) return pos;  // nothing to mask
    // "Authorization: Bearer abc": keep the scheme word, mask the credential.
    if (IsAuthScheme(text.substr(pos, end - pos)) && end < text.size() && text[end] == ' ') {
        out.append(text.substr(pos, end - pos + 1));
        // For "Bearer abc" the scheme word and one space are already copied, and this call masks
        // "abc", giving "Bearer ***".
        return MaskValue(text, SkipSpaces(text, end), out);
    }
    out += LogRedaction::Mask;
    return end;
}
} // namespace

bool LogRedaction::IsSensitiveName(std::string_view name) {
    const std::string lower = Lower(name);
    for (std::string_view part : kSensitiveParts)
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

std::string LogRedaction::Redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        if (!IsNameChar(text[pos])) {
            out += text[pos++];
            continue;
        }
        size_t end = pos;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string_view name = text.substr(pos, end - pos);
        out.append(name);
        pos = end;
        if (IsAuthScheme(name) && pos < text.size() && text[pos] == ' ') {
            const size_t value = SkipSpaces(text, pos);
            out.append(text.substr(pos, value - pos));
            pos = MaskValue(text, value, out);
            continue;
        }
        // The name is already in the output, so the loop simply carries on behind it.
        if (!IsSensitiveName(name)) continue;
        // name, an optional closing quote, then ':' or '=' and the value.
        size_t at = pos;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
        at = SkipSpaces(text, at);
        // "token expired" has no separator, so scanning resumes right after the name.
        if (at >= text.size() || (text[at] != ':' && text[at] != '=')) continue;
        const size_t value = SkipSpaces(text, at + 1);
        // For "Token":"abc", counting from the first quote, pos is 6 and value is 8: the closing
        // quote and colon are copied here, and MaskValue adds the quoted mask.
        out.append(text.substr(pos, value - pos));
        pos = MaskValue(text, value, out);
    }
    return out;
}

} // namespace Quendra
