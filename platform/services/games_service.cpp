#include "platform/services/games_service.h"

#include <cstdlib>
#include "platform/core/utf8.h"
#include "platform/crypto/secure_random.h"

namespace Quendra {

namespace {

constexpr char Hex[] = "0123456789abcdef";
// A code is "gs-", 32 random hex digits, "-" and the player name's bytes in hex.
constexpr std::size_t NonceDigits = 32;
constexpr std::size_t NamePrefix = 3 + NonceDigits + 1;
// The longest player name the games service hands out, in code points.
constexpr std::size_t MaxNameLength = 24;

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

// A name fit to show: well-formed, no control characters, not blank, not too long.
bool UsableName(std::string_view name) {
    if (name.empty() || !Utf8::IsValid(name) || Utf8::Length(name) > MaxNameLength) return false;
    bool blank = true;
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c != ' ') blank = false;
    }
    return !blank;
}

} // namespace

GamesService& GamesService::Shared() {
    static GamesService service;
    return service;
}

bool GamesService::IsAvailable() const {
    const char* account = std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    return account && *account;
}

std::string GamesService::GetServerAuthCode() const {
    if (!mSignedIn) return {};
    const auto bytes = SecureRandom::Bytes(NonceDigits / 2);
    if (!bytes) return {};
    std::string code = "gs-";
    for (const std::uint8_t b : *bytes) {
        code += Hex[b >> 4];
        code += Hex[b & 15];
    }
    return code + "-" + ToHex(mDisplayName);
}

std::string GamesService::PlayerNameOf(const std::string& serverAuthCode) {
    if (serverAuthCode.size() <= NamePrefix || serverAuthCode.compare(0, 3, "gs-") != 0 ||
        serverAuthCode[NamePrefix - 1] != '-')
        return {};
    const std::string_view digits = std::string_view(serverAuthCode).substr(NamePrefix);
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

void GamesService::Authenticate(const std::function<void(bool)>& completion) {
    mSignedIn = IsAvailable();
    mUserId = mSignedIn ? std::getenv("QUENDRA_GAMES_SERVICE_ACCOUNT") : "";
    mDisplayName.clear();
    if (mSignedIn) {
        const char* named = std::getenv("QUENDRA_GAMES_SERVICE_NAME");
        const std::string chosen(Utf8::Truncate(named ? named : "", MaxNameLength));
        mDisplayName = UsableName(chosen) ? chosen : std::string(Utf8::Truncate(mUserId, MaxNameLength));
    }
    if (completion) completion(mSignedIn);
}

void GamesService::SignOut() {
    mSignedIn = false;
    mUserId.clear();
    mDisplayName.clear();
}

} // namespace Quendra
