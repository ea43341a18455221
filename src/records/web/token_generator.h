#pragma once
#include "platform/crypto/hasher.h"

#include <string>
#include <string_view>

namespace Quendra {
class QuickConfig;
}

namespace QuendraService {

// Turns a text into the salted token hash the game servers recompute: SHA-1 of the text with the shared salt
// appended, as upper-case hex pairs joined by "-". Main thread only: the one hasher is reused for every call.
class TokenGenerator {
public:
    // The configuration key of the salt (19 ASCII characters, the same as the game server's).
    static constexpr std::string_view SecretConfigKey = "TokenSecret";
    static constexpr std::size_t SecretLength = 19;

    // The generator provided to the ServiceLocator (the application's context makes it; Configure gives it its
    // salt at start-up), else the null generator, which has no salt.
    static TokenGenerator& Instance();

    explicit TokenGenerator(std::string secret = {});
    TokenGenerator(const TokenGenerator&) = delete;
    TokenGenerator& operator=(const TokenGenerator&) = delete;

    // Takes the salt from the configuration value "TokenSecret". A missing value or one that is not 19 ASCII
    // characters is logged and refused (false); the salt is then left as it was.
    bool Configure(const Quendra::QuickConfig& config);

    // The 59-character token hash of accessToken. Each character outside ASCII counts as one '?', as do bytes
    // that are not valid UTF-8.
    std::string GenerateSha1(std::string_view accessToken);

private:
    std::string mSecret; // never logged
    Quendra::Hasher mHasher;
};

} // namespace QuendraService
