#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {

// Bytes from the cryptographic random generator, for keys and nonces. Safe from any thread.
struct SecureRandom {
    // None when the generator cannot be seeded (then nothing secret should be made).
    static std::optional<std::vector<std::uint8_t>> Bytes(std::size_t count);
};

} // namespace Quendra
