#pragma once
#include "platform/crypto/hash_kind.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Quendra {

// A reusable digest of one algorithm, for callers that hash often. Not safe for concurrent calls on one object.
class Hasher {
public:
    explicit Hasher(HashKind kind);
    ~Hasher();
    Hasher(const Hasher&) = delete;
    Hasher& operator=(const Hasher&) = delete;

    HashKind Kind() const { return mKind; }
    // The raw digest of data (16, 20, 32 or 64 bytes).
    std::vector<std::uint8_t> Compute(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> Compute(std::string_view data);

private:
    HashKind mKind;
    void* mContext; // EVP_MD_CTX, kept out of this header
};

} // namespace Quendra
