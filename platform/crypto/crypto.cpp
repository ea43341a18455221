/*
 * Computes digests, HMAC-SHA256 and random bytes through OpenSSL. The static Hash calls build a
 * temporary Hasher, which owns a digest context and starts it afresh for each computation. A
 * failing digest or HMAC ends the process, whereas random bytes report failure as an empty
 * optional that the caller must check.
 */
#include "platform/crypto/hash.h"
#include "platform/crypto/hasher.h"
#include "platform/crypto/hmac.h"
#include "platform/crypto/secure_random.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Quendra {

namespace {

const EVP_MD* Algorithm(HashKind kind) {
    switch (kind) {
    case HashKind::Md5: return EVP_md5();
    case HashKind::Sha1: return EVP_sha1();
    case HashKind::Sha256: return EVP_sha256();
    case HashKind::Sha512: return EVP_sha512();
    }
    // A kind added to the enum without a case above would be hashed as SHA-256.
    return EVP_sha256();
}

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The digests only fail when OpenSSL cannot allocate or is broken; carrying on would give a wrong hash.
[[noreturn]] void Abort(const char* what) {
    std::fprintf(stderr, "OpenSSL failure: %s\n", what);
    std::abort();
}

} // namespace

Hasher::Hasher(HashKind kind) : mKind(kind), mContext(EVP_MD_CTX_new()) {
    if (mContext == nullptr) Abort("EVP_MD_CTX_new");
}

Hasher::~Hasher() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(mContext)); }

std::vector<std::uint8_t> Hasher::Compute(std::span<const std::uint8_t> data) {
    auto* context = static_cast<EVP_MD_CTX*>(mContext);
    // Sized for the largest digest, then cut to the length OpenSSL reports, such as 20 bytes for
    // SHA-1.
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // Initialising again discards whatever the previous call left in the context, which is what
    // makes one Hasher reusable. The chain stops at the first step that fails.
    if (EVP_DigestInit_ex(context, Algorithm(mKind), nullptr) != 1 ||
        EVP_DigestUpdate(context, data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(context, digest.data(), &length) != 1) {
        Abort("digest");
    }
    digest.resize(length);
    return digest;
}

std::vector<std::uint8_t> Hasher::Compute(std::string_view data) { return Compute(Bytes(data)); }

std::vector<std::uint8_t> Hash::Compute(HashKind kind, std::span<const std::uint8_t> data) {
    return Hasher(kind).Compute(data);
}

std::vector<std::uint8_t> Hash::Compute(HashKind kind, std::string_view data) { return Compute(kind, Bytes(data)); }

std::string Hash::ComputeHex(HashKind kind, std::string_view data) { return ToHex(Compute(kind, data)); }

std::string Hash::ToHex(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High half first, and leading zeros are kept: 0x0A becomes "0a".
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

std::vector<std::uint8_t> Hmac::Sha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    // HMAC takes the key length as an int, so a longer key would be cut or turned negative by the
    // cast below.
    if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) Abort("HMAC key too long");
    std::vector<std::uint8_t> mac(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), mac.data(), &length) ==
        nullptr) {
        Abort("HMAC");
    }
    mac.resize(length);
    return mac;
}

std::optional<std::vector<std::uint8_t>> SecureRandom::Bytes(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    std::vector<std::uint8_t> bytes(count);
    // A count of 0 skips the generator and yields an empty vector, which is a success and differs
    // from nullopt.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

} // namespace Quendra
