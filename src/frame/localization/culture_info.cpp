/*
 * Changes the case of UTF-8 text by fixed rules for Latin, Greek and Cyrillic letters, without the
 * system locale. Each public conversion passes a mapping to Convert, which decodes one code point
 * at a time and lets the mapping append its result as UTF-8. The culture matters only through one
 * flag, set at construction, that switches the Turkish treatment of dotted and dotless i.
 */
#include "frame/localization/culture_info.h"

#include <iterator>

#include "platform/core/utf8.h"

namespace Quendra {

namespace {

// Gives the capital of one code point, or the code point itself when no rule fits. The single
// exceptions stand before the ranges that would otherwise catch them.
char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c == U'\u00B5') return U'\u039C';
    // The division sign sits among the small letters; minus 32 would turn it into the
    // multiplication sign.
    if ((c >= U'\u00E0' && c <= U'\u00FE') && c != U'\u00F7') return c - 32;
    if (c == U'\u00FF') return U'\u0178';
    // Must come before the parity rule below, which would turn this odd code into U+0130, the
    // dotted capital.
    if (c == U'\u0131') return U'I';
    if (c == U'\u0130') return c;
    // Latin Extended-A: pairs upper/lower, with the parity changing at U+0139 and again at U+014A and U+0179.
    if ((c >= U'\u0100' && c <= U'\u0137') || (c >= U'\u014A' && c <= U'\u0177')) return (c % 2 == 1) ? c - 1 : c;
    if ((c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017E')) return (c % 2 == 0) ? c - 1 : c;
    // Romanian comma letters.
    if (c >= U'\u0218' && c <= U'\u021B') return (c % 2 == 1) ? c - 1 : c;
    // Final sigma is left out because minus 32 would give U+03A2, which is no letter; the next
    // line sends it to the ordinary capital sigma.
    if (c >= U'\u03B1' && c <= U'\u03C9' && c != U'\u03C2') return c - 32;
    if (c == U'\u03C2') return U'\u03A3';
    if (c >= U'\u0430' && c <= U'\u044F') return c - 32;
    if (c >= U'\u0450' && c <= U'\u045F') return c - 80;
    return c;
}

// Mirrors Upper, but not every pair survives a round trip: final sigma comes back as the ordinary
// small sigma, and the micro sign as the Greek mu.
char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if ((c >= U'\u00C0' && c <= U'\u00DE') && c != U'\u00D7') return c + 32;
    if (c == U'\u0178') return U'\u00FF';
    // Has to precede the parity rule, which would make the even U+0130 a dotless i.
    if (c == U'\u0130') return U'i';
    if (c == U'\u0131') return c;
    if ((c >= U'\u0100' && c <= U'\u0137') || (c >= U'\u014A' && c <= U'\u0177')) return (c % 2 == 0) ? c + 1 : c;
    if ((c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017E')) return (c % 2 == 1) ? c + 1 : c;
    if (c >= U'\u0218' && c <= U'\u021B') return (c % 2 == 0) ? c + 1 : c;
    if (c >= U'\u0391' && c <= U'\u03A9' && c != U'\u03A2') return c + 32;
    if (c >= U'\u0410' && c <= U'\u042F') return c + 32;
    if (c >= U'\u0400' && c <= U'\u040F') return c + 80;
    return c;
}

// Writes one code point as one to four UTF-8 bytes, the first of which tells the length. U+0130
// takes the two-byte branch and becomes C4 B0.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Maps the first `count` code points (all when npos) and copies the rest; `map` appends the mapped
// character, which may be more than one (German sharp s upper-cases to "SS").
template <class Map>
std::string Convert(std::string_view text, Map map, std::size_t count = std::string_view::npos) {
    std::string out;
    // Only an estimate: a Turkish "i" grows from one byte to two, and the string then grows by
    // itself.
    out.reserve(text.size());
    std::size_t pos = 0, done = 0;
    while (pos < text.size()) {
        std::size_t length = 1;
        const char32_t c = Utf8::Decode(text, pos, length);
        if (done < count) map(out, c);
        else out.append(text.substr(pos, length));
        pos += length;
        ++done;
    }
    return out;
}

} // namespace

CultureInfo::CultureInfo(std::string name) : mName(std::move(name)) {
    // Tests only how the name begins, in lower case, so "tr" and "tr-TR" both match.
    mTurkic = mName.rfind("tr", 0) == 0 || mName.rfind("az", 0) == 0;
}

CultureInfo CultureInfo::Get(std::string_view name) { return CultureInfo(std::string(name)); }
CultureInfo CultureInfo::ForLanguage(QuendraService::LanguageSetting language) {
    // The enum's number is the index, so this order has to follow LanguageSetting: 1 gives
    // "tr-TR". A value outside the table, even a negative one, which the cast makes huge, falls
    // back to "en-US".
    static constexpr const char* kCultures[] = {"en-US", "tr-TR", "pt-BR", "es-ES", "th-TH", "ko-KR", "de-DE",
                                                "fr-FR", "ro-RO", "id-ID", "nl-NL", "pl-PL", "it-IT"};
    const auto index = static_cast<std::size_t>(language);
    return CultureInfo(index < std::size(kCultures) ? kCultures[index] : "en-US");
}

CultureInfo CultureInfo::Invariant() { return CultureInfo(""); }

std::string CultureInfo::ToUpper(std::string_view text) const {
    const bool turkic = mTurkic;
    return Convert(text, [turkic](std::string& out, char32_t c) {
        // Capital sharp s is optional in German; the rule every reader knows writes SS.
        if (c == U'\u00DF') out += "SS";
        else Append(out, turkic && c == U'i' ? U'\u0130' : Upper(c));
    });
}

// In Turkish and Azeri "I" becomes the dotless i; the dotted capital becomes a plain "i" in every
// culture.
std::string CultureInfo::ToLower(std::string_view text) const {
    const bool turkic = mTurkic;
    return Convert(text,
                   [turkic](std::string& out, char32_t c) { Append(out, turkic && c == U'I' ? U'\u0131' : Lower(c)); });
}

// Changes the first code point only, so "hELLO" gives "HELLO" and a leading space or quote uses up
// the one change. A leading sharp s stays as it is, since the "SS" rule belongs to ToUpper.
std::string CultureInfo::ToTitleFirst(std::string_view text) const {
    const bool turkic = mTurkic;
    return Convert(
        text, [turkic](std::string& out, char32_t c) { Append(out, turkic && c == U'i' ? U'\u0130' : Upper(c)); }, 1);
}

} // namespace Quendra
