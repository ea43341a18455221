#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// Small helpers for the fixed-width number fields of date and duration texts (internal to platform/json).
struct TextDigits {
    // Reads between minCount and maxCount decimal digits at pos and advances pos; none when fewer than minCount.
    static std::optional<std::int64_t> Read(std::string_view text, std::size_t& pos, std::size_t minCount,
                                            std::size_t maxCount) {
        std::int64_t value = 0;
        std::size_t count = 0;
        while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        if (count < minCount) return std::nullopt;
        return value;
    }

    // Reads a fraction after its dot as ticks of 100 ns; digits past the seventh are dropped.
    static std::optional<std::int64_t> ReadFractionTicks(std::string_view text, std::size_t& pos) {
        const std::size_t start = pos;
        auto digits = Read(text, pos, 1, 7);
        if (!digits) return std::nullopt;
        for (std::size_t n = pos - start; n < 7; ++n) *digits *= 10;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        return digits;
    }

    static bool Expect(std::string_view text, std::size_t& pos, char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    }

    // Appends value with at least width digits, zero-padded.
    static void Append(std::string& out, std::int64_t value, int width) {
        std::string digits = std::to_string(value);
        if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
        out += digits;
    }
};

} // namespace Quendra
