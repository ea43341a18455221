#include "platform/json/base64.h"

#include <array>
#include <cstdint>

namespace Quendra {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

} // namespace

std::string Base64::Encode(const std::vector<std::byte>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t chunk = std::to_integer<std::uint32_t>(bytes[i]) << 16;
        if (left > 1) chunk |= std::to_integer<std::uint32_t>(bytes[i + 1]) << 8;
        if (left > 2) chunk |= std::to_integer<std::uint32_t>(bytes[i + 2]);
        text.push_back(kAlphabet[(chunk >> 18) & 63]);
        text.push_back(kAlphabet[(chunk >> 12) & 63]);
        text.push_back(left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=');
        text.push_back(left > 2 ? kAlphabet[chunk & 63] : '=');
    }
    return text;
}

std::optional<std::vector<std::byte>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::byte> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t chunk = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=' && last && j >= 2) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            const std::int8_t v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0 || padding > 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
        }
        bytes.push_back(static_cast<std::byte>(chunk >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::byte>(chunk >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::byte>(chunk));
    }
    return bytes;
}

} // namespace Quendra
