/*
 * Walks UTF-8 text one sequence at a time to check, count, cut, decode or repair it.
 * SequenceLength holds the rules for well-formed bytes, and the public functions rely on it
 * directly or through Step. Because they share it, they agree on where each code point starts and
 * treat a malformed byte as a unit of its own.
 */
#include "platform/core/utf8.h"

namespace Quendra {
namespace {
// Length of the well-formed sequence starting at pos, or 0 when the bytes there are malformed.
size_t SequenceLength(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII; like stray
    // continuation bytes, they end in the return of 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lo = 0xA0; // overlong
        if (lead == 0xED) hi = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lo = 0x90; // overlong
        if (lead == 0xF4) hi = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end on a cut-off
    // sequence.
    if (pos + length > text.size()) return 0;
    if (byte(pos + 1) < lo || byte(pos + 1) > hi) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
    return length;
}

// Steps over one code point (or one malformed byte).
size_t Step(std::string_view text, size_t pos) {
    const size_t length = SequenceLength(text, pos);
    // Never 0, so loops that add it always advance, and never past the end of the text.
    return length == 0 ? 1 : length;
}
} // namespace

char32_t Utf8::Decode(std::string_view text, size_t pos, size_t& length) {
    length = SequenceLength(text, pos);
    if (length == 0) {
        length = 1;
        return 0xFFFD;
    }
    // Indexed by length, the mask keeps the lead byte's payload bits, and each later byte adds
    // six. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(text[pos]) & kLeadMask[length];
    for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return cp;
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = SequenceLength(text, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += Step(text, pos)) ++count;
    return count;
}

std::string_view Utf8::Truncate(std::string_view text, size_t maxCodePoints) {
    size_t pos = 0;
    for (size_t count = 0; pos < text.size() && count < maxCodePoints; ++count) pos += Step(text, pos);
    return text.substr(0, pos);
}

std::string_view Utf8::TruncateBytes(std::string_view text, size_t maxBytes) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t next = pos + Step(text, pos);
        // With a limit of 2, "a" followed by a two-byte character stops here, as next is 3, and
        // only "a" is returned.
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    // Enough for well-formed text; each replaced byte grows to three, so the string may still
    // reallocate.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = SequenceLength(text, pos);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

} // namespace Quendra
