#include "records/web/token_generator.h"
#include "platform/core/service_locator.h"
#include "platform/core/utf8.h"

#include "platform/core/quick_config.h"
#include "records/realtime/wire_failure.h"
#include "platform/crypto/hash.h"

#include <algorithm>

namespace QuendraService {

namespace {

// The text as one byte per character: ASCII stays, every other code point (or stray byte) becomes '?'.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ascii.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 1;
        Quendra::Utf8::Decode(text, i, length);
        ascii.push_back('?');
        i += length;
    }
    return ascii;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TokenGenerator& TokenGenerator::Instance() { return Quendra::ServiceLocator::Get<TokenGenerator>("TokenGenerator"); }

TokenGenerator::TokenGenerator(std::string secret) : mSecret(std::move(secret)), mHasher(Quendra::HashKind::Sha1) {}

bool TokenGenerator::Configure(const Quendra::QuickConfig& config) {
    const auto secret = config.GetConfig(SecretConfigKey);
    if (!secret) {
        QuendraNetwork::WireFailure::Report("TokenGenerator", "configuration value missing",
                                            std::string(SecretConfigKey));
        return false;
    }
    if (secret->size() != SecretLength || !IsAscii(*secret)) {
        QuendraNetwork::WireFailure::Report("TokenGenerator", "configuration value " + std::string(SecretConfigKey),
                                            "must be " + std::to_string(SecretLength) + " ASCII characters");
        return false;
    }
    mSecret = *secret;
    return true;
}

std::string TokenGenerator::GenerateSha1(std::string_view accessToken) {
    const std::string hex = Quendra::Hash::ToHex(mHasher.Compute(ToAscii(std::string(accessToken) + mSecret)), true);
    std::string text;
    text.reserve(hex.size() * 3 / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (i > 0) text.push_back('-');
        text.append(hex, i, 2);
    }
    return text;
}

} // namespace QuendraService
