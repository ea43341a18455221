#pragma once
#include "platform/crypto/hash_kind.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {

// One-shot digests and their hexadecimal text. Safe from any thread.
struct Hash {
    static std::vector<std::uint8_t> Compute(HashKind kind, std::string_view data);
    static std::vector<std::uint8_t> Compute(HashKind kind, std::span<const std::uint8_t> data);
    // The digest as lower-case hex (the usual text form of MD5 and SHA sums).
    static std::string ComputeHex(HashKind kind, std::string_view data);
    // Two hex digits per byte, in byte order, with nothing between them.
    static std::string ToHex(std::span<const std::uint8_t> bytes, bool upperCase = false);
};

} // namespace Quendra
