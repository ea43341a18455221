#pragma once
#include <cstdint>
#include <string>

namespace Quendra {

// Number-to-text helpers in the invariant style ('.' decimals, ',' groups) unless separators are given.
struct NumberFormat {
    // Whole number with thousands groups: 1234567 -> "1,234,567" (the "N0" / "{0:n0}" form).
    static std::string Grouped(int64_t value, char groupSeparator = ',');
    // Grouped with a fixed count of decimals: (1234.5678, 3) -> "1,234.568" (the "N3" form).
    static std::string Grouped(double value, int decimals, char groupSeparator = ',', char decimalSeparator = '.');
    // Fixed count of decimals without groups: (2.5, 2) -> "2.50" (the "F2" and "0.000" forms).
    static std::string Fixed(double value, int decimals);
    // At least minDigits digits, zero-padded: (5, 2) -> "05" (the "{0:00}" and "D4" forms).
    static std::string Padded(int64_t value, int minDigits);
    // The shortest text that reads back as the same value: 1.5 -> "1.5", 1e20 -> "1E+20".
    static std::string Shortest(double value);
    static std::string Shortest(float value);
};

} // namespace Quendra
