#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Quendra {

// Keyed message authentication codes. Safe from any thread.
struct Hmac {
    // HMAC-SHA256 (RFC 2104) of data under key: 32 bytes.
    static std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
};

} // namespace Quendra
