#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {

// Standard Base64 with padding (RFC 4648), the JSON form of byte arrays.
struct Base64 {
    static std::string Encode(const std::vector<std::byte>& bytes);
    // None when the text has a character outside the alphabet, bad padding or a length not a multiple of 4.
    static std::optional<std::vector<std::byte>> Decode(std::string_view text);
};

} // namespace Quendra
