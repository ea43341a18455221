/*
 * Turns numbers into text by two routes. Fixed and the decimal Grouped print through snprintf with
 * a set count of decimals, while Shortest takes the fewest round-trip digits from to_chars and
 * lays them out itself. Integers are handled as an unsigned magnitude with the sign put back last.
 * NaN and the infinities are caught before digits are laid out and come back as words.
 */
#include "platform/core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Quendra {
namespace {
// Inserts the group separator into the integer part of an unsigned digit run.
std::string GroupDigits(const std::string& digits, char separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i - lead) % 3 == 0 && separator != '\0') out += separator;
        out += digits[i];
    }
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string PrintFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    // Room for the largest double: a sign, 309 integer digits, the point and the 17 decimals
    // allowed above.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // "-0.00" reads as zero: drop the sign as the invariant culture does.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Shortest round-trip digits laid out fixed for moderate exponents, else as d.dddE+XX.
template <typename T>
std::string ShortestOf(T value) {
    if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
    // Also catches -0.0, which would otherwise keep its sign.
    if (value == 0) return "0";
    char buffer[64];
    // Converting as T matters: 0.1f yields 1e-01, while widened to double it would need many more
    // digits. to_chars writes no terminator, so end bounds the copy.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string sci(buffer, end);
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    // 0.00001 (exponent -5) stays fixed and 0.000001 becomes 1E-06; at the upper end 1E+15 is the
    // first to switch.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // 0.00012 has digits 12 and exponent -4, so three zeros follow the point.
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    // 1200 has digits 12 and exponent 3, so four integer places need two zeros appended. 1234.5
    // has five digits for four places and is split after the fourth.
    if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}
} // namespace

std::string NumberFormat::Grouped(int64_t value, char groupSeparator) {
    // Negating in unsigned arithmetic handles the lowest int64_t, whose magnitude does not fit in
    // the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + GroupDigits(std::to_string(magnitude), groupSeparator);
}

std::string NumberFormat::Grouped(double value, int decimals, char groupSeparator, char decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::string text = PrintFixed(value, decimals);
    // The sign is read from the rounded text, not from value, because PrintFixed drops it when the
    // result is zero; GroupDigits must then get digits only.
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t dot = text.find('.');
    std::string out = GroupDigits(text.substr(0, dot), groupSeparator);
    if (dot != std::string::npos) out += decimalSeparator + text.substr(dot + 1);
    return (negative ? "-" : "") + out;
}

std::string NumberFormat::Fixed(double value, int decimals) {
    return std::isfinite(value) ? PrintFixed(value, decimals) : NonFinite(value);
}

std::string NumberFormat::Padded(int64_t value, int minDigits) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The sign does not count towards minDigits: -5 with 2 gives -05. Longer numbers are never
    // cut.
    if (minDigits > 0 && digits.size() < static_cast<size_t>(minDigits))
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return (value < 0 ? "-" : "") + digits;
}

std::string NumberFormat::Shortest(double value) { return ShortestOf(value); }
std::string NumberFormat::Shortest(float value) { return ShortestOf(value); }

} // namespace Quendra
