#include "platform/services/named_code.h"

#include "platform/core/utf8.h"
#include "platform/crypto/secure_random.h"

namespace Quendra::NamedCode {

namespace {

constexpr char Hex[] = "0123456789abcdef";
constexpr std::size_t NonceDigits = 32;

std::string ToHex(std::string_view bytes) {
    std::string out;
    for (const unsigned char b : bytes) {
        out += Hex[b >> 4];
        out += Hex[b & 15];
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

bool UsableName(std::string_view name) {
    if (name.empty() || !Utf8::IsValid(name) || Utf8::Length(name) > MaxNameLength) return false;
    bool blank = true;
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c != ' ') blank = false;
    }
    return !blank;
}

std::string PlayerName(std::string_view chosen, std::string_view fallback) {
    const std::string cut(Utf8::Truncate(chosen, MaxNameLength));
    return UsableName(cut) ? cut : std::string(Utf8::Truncate(fallback, MaxNameLength));
}

std::string Make(std::string_view prefix, std::string_view name) {
    const auto bytes = SecureRandom::Bytes(NonceDigits / 2);
    if (!bytes) return {};
    std::string code(prefix);
    code += '-';
    for (const std::uint8_t b : *bytes) {
        code += Hex[b >> 4];
        code += Hex[b & 15];
    }
    return code + "-" + ToHex(name);
}

std::string NameOf(std::string_view prefix, std::string_view code) {
    const std::size_t namePrefix = prefix.size() + 1 + NonceDigits + 1;
    if (code.size() <= namePrefix || code.substr(0, prefix.size()) != prefix || code[prefix.size()] != '-' ||
        code[namePrefix - 1] != '-')
        return {};
    const std::string_view digits = code.substr(namePrefix);
    if (digits.size() % 2 != 0) return {};
    std::string name;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return {};
        name += static_cast<char>(high * 16 + low);
    }
    return UsableName(name) ? name : std::string();
}

} // namespace Quendra::NamedCode
