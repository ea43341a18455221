/*
 * Converts between time points and text in both directions. Formatting breaks the moment into
 * calendar fields with Split, then fills in a pattern. Parsing moves one position through the text
 * with ReadDigits and Expect, which advance it only on success, then checks the ranges and removes
 * the zone offset to reach UTC.
 */
#include "platform/core/date_time_format.h"

#include "platform/core/number_format.h"

#include <cstdint>
#include <ctime>

namespace Quendra {
namespace {
using namespace std::chrono;

// Broken-down fields of one moment; fraction in units of 100 ns.
struct Fields {
    int year, month, day, hour, minute, second;
    int64_t ticks;
};

Fields Split(DateTimeFormat::TimePoint time, bool localTime) {
    // floor rounds towards the past, so the fraction stays non-negative before 1970: -0.25 s
    // splits into second -1 and 7500000 ticks.
    const auto secondsPart = floor<seconds>(time);
    const int64_t ticks = duration_cast<nanoseconds>(time - secondsPart).count() / 100;
    if (localTime) {
        const std::time_t t = system_clock::to_time_t(secondsPart);
        std::tm tm{};
        // Fills our own tm instead of the shared buffer that localtime uses. Its years count from
        // 1900 and its months from 0, hence the additions below.
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ticks};
    }
    const auto dayPart = floor<days>(secondsPart);
    const year_month_day ymd{dayPart};
    const hh_mm_ss hms{secondsPart - dayPart};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count()),
            ticks};
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    // On failure neither pos nor out changes, as both are written only after the last digit.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}
} // namespace

std::string DateTimeFormat::ToIso8601(TimePoint time) {
    // The pattern's own fraction stops at milliseconds, so the seven digits are appended
    // separately.
    return Format(time, "yyyy-MM-ddTHH:mm:ss.", false) + NumberFormat::Padded(Split(time, false).ticks, 7) + "Z";
}

std::optional<DateTimeFormat::TimePoint> DateTimeFormat::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d))
        return std::nullopt;
    int64_t fractionNs = 0;
    // A bare date skips this block and keeps midnight.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi))
            return std::nullopt;
        if (Expect(text, pos, ':')) {
            if (!ReadDigits(text, pos, 2, s)) return std::nullopt;
            if (Expect(text, pos, '.')) {
                // For ".25" this adds 200000000 and 50000000 ns. After nine digits the scale
                // reaches 0, so further digits are accepted but add nothing.
                int64_t scale = 100000000; // first digit is tenths of a second
                size_t digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    fractionNs += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
    }
    int offsetMinutes = 0;
    // Z needs no work, as the offset is already 0.
    if (Expect(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!ReadDigits(text, pos, 2, oh)) return std::nullopt;
        const bool colon = Expect(text, pos, ':');
        // Minutes may be absent only if the text ends right after the hours: "+02" passes, "+02:"
        // fails.
        if (pos < text.size() || colon) {
            if (!ReadDigits(text, pos, 2, om)) return std::nullopt;
        }
        if (oh > 14 || om > 59) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    }
    // Leftover characters make the whole text invalid.
    if (pos != text.size()) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() checks the day against its month and year, so 2023-02-29 is refused. Second 60 is
    // refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto local = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    // The offset is subtracted because it says how far local time is ahead of UTC: 12:00+02:00
    // becomes 10:00 UTC.
    return time_point_cast<system_clock::duration>(local - minutes{offsetMinutes} + nanoseconds{fractionNs});
}

std::string DateTimeFormat::Format(TimePoint time, std::string_view pattern, bool localTime) {
    const Fields f = Split(time, localTime);
    struct Token {
        std::string_view name;
        int64_t value;
        int digits;
    };
    // The first match wins, so longer names must precede their prefixes. With yy ahead of yyyy,
    // the year 2024 would print as "2424".
    const Token tokens[] = {
        {"yyyy", f.year, 4},         {"yy", f.year % 100, 2}, {"MM", f.month, 2},
        {"M", f.month, 1},           {"dd", f.day, 2},        {"d", f.day, 1},
        {"HH", f.hour, 2},           {"H", f.hour, 1},        {"mm", f.minute, 2},
        {"m", f.minute, 1},          {"ss", f.second, 2},     {"s", f.second, 1},
        {"fff", f.ticks / 10000, 3},
    };
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const Token& token : tokens) {
            // Near the end substr returns a shorter piece, which cannot equal a longer token, so
            // no separate length check is needed.
            if (pattern.substr(i, token.name.size()) == token.name) {
                out += NumberFormat::Padded(token.value, token.digits);
                i += token.name.size();
                matched = true;
                break;
            }
        }
        // Token letters cannot be escaped: a literal "day" would begin with the day number.
        if (!matched) out += pattern[i++];
    }
    return out;
}

} // namespace Quendra
