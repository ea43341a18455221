/*
 * Formats numbers, flags, vectors and aligned lines for the records' log texts.
 */
#include "records/realtime/record_text.h"

#include <charconv>
#include <cstdio>

namespace QuendraNetwork {
namespace {

std::string OneDecimal(float value) {
    // The largest float has 39 digits before the point; with sign, point, one decimal and
    // terminator that makes 43 characters, so 48 is enough.
    char text[48];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
    return text;
}

template <class T>
std::string Shortest(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    // std::to_chars writes no terminator, so the end pointer it returns sets the length.
    return std::string(text, result.ptr);
}

} // namespace

std::string RecordText::Vector(Quendra::Vector3 value) {
    return "(" + OneDecimal(value.x) + ", " + OneDecimal(value.y) + ", " + OneDecimal(value.z) + ")";
}

std::string RecordText::Rotation(Quendra::Quaternion value) {
    return "(" + OneDecimal(value.x) + ", " + OneDecimal(value.y) + ", " + OneDecimal(value.z) + ", " +
           OneDecimal(value.w) + ")";
}

std::string RecordText::Number(double value) { return Shortest(value); }

std::string RecordText::Number(float value) { return Shortest(value); }

std::string RecordText::Flag(bool value) { return value ? "True" : "False"; }

std::string RecordText::Line(const std::string& label, const std::string& value, std::size_t width) {
    std::string line = label;
    // A 13-character label at width 19 gets 6 blanks; a longer label is kept whole.
    if (line.size() < width) line.append(width - line.size(), ' ');
    return line + ": " + value + "\n";
}

} // namespace QuendraNetwork
