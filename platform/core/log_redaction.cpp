#include "platform/core/log_redaction.h"

#include <array>
#include <cctype>

namespace Quendra {
namespace {
constexpr std::array<std::string_view, 20> kSensitiveParts = {
    "token",         "password",       "passwd",  "pwd",        "secret",    "authorization", "authcode",
    "apikey",        "api_key",        "api-key", "appkey",     "app_key",   "privatekey",    "private_key",
    "encryptionkey", "encryption_key", "salt",    "credential", "signature", "cookie",
};
constexpr std::array<std::string_view, 2> kAuthSchemes = {"bearer", "basic"};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWithIgnoreCase(std::string_view text, std::size_t pos, std::string_view prefix) {
    if (text.size() - pos < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool IsAuthScheme(std::string_view word) {
    const std::string lower = Lower(word);
    for (std::string_view scheme : kAuthSchemes)
        if (lower == scheme) return true;
    return false;
}

// "SessionKey", "access_key", "Key", "KEYS": a word of the name (split at case changes, '_' and '-') is a key.
bool HasKeyWord(std::string_view name) {
    std::size_t start = 0;
    for (std::size_t i = 1; i <= name.size(); ++i) {
        const bool boundary = i == name.size() || name[i] == '_' || name[i] == '-' ||
                              (std::isupper(static_cast<unsigned char>(name[i])) &&
                               std::islower(static_cast<unsigned char>(name[i - 1])));
        if (!boundary) continue;
        const std::string word = Lower(name.substr(start, i - start));
        if (word == "key" || word == "keys") return true;
        start = i < name.size() && (name[i] == '_' || name[i] == '-') ? i + 1 : i;
    }
    const std::string lower = Lower(name);
    return lower.ends_with("key") || lower.ends_with("keys");
}

std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    return pos;
}

// End of an unquoted value: the next delimiter of JSON, query strings, headers or prose; in a url-encoded
// text also an encoded '&' or quote.
std::size_t BareValueEnd(std::string_view text, std::size_t pos, bool urlEncoded) {
    while (pos < text.size() && std::string_view(",;&}] \t\r\n\f\v\"'").find(text[pos]) == std::string_view::npos) {
        if (urlEncoded && (StartsWithIgnoreCase(text, pos, "%26") || StartsWithIgnoreCase(text, pos, "%22"))) break;
        ++pos;
    }
    return pos;
}

// End of a quoted value starting after its opening quote (backslash escapes honoured).
std::size_t QuotedValueEnd(std::string_view text, std::size_t pos, char quote) {
    while (pos < text.size() && text[pos] != quote) pos += text[pos] == '\\' ? 2 : 1;
    return pos < text.size() ? pos : text.size();
}

// End of a list or object opening at pos: just past its matching bracket, strings skipped; the end of the
// text when it is cut off.
std::size_t BracketedValueEnd(std::string_view text, std::size_t pos) {
    int depth = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '"' || c == '\'') {
            pos = QuotedValueEnd(text, pos + 1, c) + 1;
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        else if ((c == ']' || c == '}') && --depth == 0) return pos + 1;
        ++pos;
    }
    return text.size();
}

// Appends the masked form of the value at `pos` and returns where the text goes on.
std::size_t MaskValue(std::string_view text, std::size_t pos, bool urlEncoded, std::string& out) {
    if (pos >= text.size()) return pos;
    const char c = text[pos];
    if (c == '"' || c == '\'') {
        const std::size_t end = QuotedValueEnd(text, pos + 1, c);
        out += c;
        out += LogRedaction::Mask;
        if (end < text.size()) out += c;
        return end < text.size() ? end + 1 : end;
    }
    if (c == '\\' && pos + 1 < text.size() && text[pos + 1] == '"') {
        // A text inside a JSON string: \"value\".
        std::size_t end = pos + 2;
        while (end < text.size() && !(text[end] == '\\' && end + 1 < text.size() && text[end + 1] == '"')) ++end;
        out += "\\\"";
        out += LogRedaction::Mask;
        if (end >= text.size()) return text.size();
        out += "\\\"";
        return end + 2;
    }
    if (c == '[' || c == '{') {
        out += LogRedaction::Mask;
        return BracketedValueEnd(text, pos);
    }
    const std::size_t end = BareValueEnd(text, pos, urlEncoded);
    if (end == pos) return pos; // nothing to mask
    // "Authorization: Bearer abc": keep the scheme word, mask the credential.
    if (IsAuthScheme(text.substr(pos, end - pos)) && end < text.size() && IsSpace(text[end])) {
        out.append(text.substr(pos, end - pos));
        const std::size_t credential = SkipSpaces(text, end);
        out.append(text.substr(end, credential - end));
        return MaskValue(text, credential, urlEncoded, out);
    }
    out += LogRedaction::Mask;
    return end;
}

// Length of the separator between a name and its value at pos (':' '=' "%3A" "%3D"), 0 when there is none.
std::size_t SeparatorLength(std::string_view text, std::size_t pos, bool& urlEncoded) {
    urlEncoded = false;
    if (pos >= text.size()) return 0;
    if (text[pos] == ':' || text[pos] == '=') return 1;
    if (StartsWithIgnoreCase(text, pos, "%3D") || StartsWithIgnoreCase(text, pos, "%3A")) {
        urlEncoded = true;
        return 3;
    }
    return 0;
}
} // namespace

bool LogRedaction::IsSensitiveName(std::string_view name) {
    const std::string lower = Lower(name);
    for (std::string_view part : kSensitiveParts)
        if (lower.find(part) != std::string::npos) return true;
    return HasKeyWord(name);
}

std::string LogRedaction::Redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!IsNameChar(text[pos])) {
            out += text[pos++];
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string_view name = text.substr(pos, end - pos);
        out.append(name);
        pos = end;
        if (IsAuthScheme(name) && pos < text.size() && IsSpace(text[pos])) {
            const std::size_t value = SkipSpaces(text, pos);
            out.append(text.substr(pos, value - pos));
            pos = MaskValue(text, value, false, out);
            continue;
        }
        if (!IsSensitiveName(name)) continue;
        // name, an optional closing quote (plain, escaped or url-encoded), white space, the separator, the value.
        std::size_t at = pos;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
        else if (text.substr(at).starts_with("\\\"")) at += 2;
        else if (StartsWithIgnoreCase(text, at, "%22")) at += 3;
        at = SkipSpaces(text, at);
        bool urlEncoded = false;
        const std::size_t separator = SeparatorLength(text, at, urlEncoded);
        if (separator == 0) continue;
        std::size_t value = SkipSpaces(text, at + separator);
        if (urlEncoded && StartsWithIgnoreCase(text, value, "%22")) value += 3;
        out.append(text.substr(pos, value - pos));
        pos = MaskValue(text, value, urlEncoded, out);
    }
    return out;
}

std::string LogRedaction::Head(std::string_view text, std::size_t maxBytes) {
    std::size_t cut = text.size() <= maxBytes ? text.size() : maxBytes;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    if (cut < text.size())
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string head = Redact(text.substr(0, cut));
    for (char& c : head)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (cut < text.size()) head += "...";
    return head;
}

} // namespace Quendra
