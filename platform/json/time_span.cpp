/*
 * Converts durations between tick counts and text. Both directions work on an unsigned magnitude
 * with the sign kept apart, because 2^63, the size of the most negative span, does not fit a
 * signed 64-bit integer. Parsing collects the fields first, then checks their ranges and the
 * total; any failure gives an empty optional.
 */
#include "platform/json/time_span.h"

#include "platform/json/text_digits.h"

#include <limits>

namespace Quendra {

namespace {
constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// The largest magnitudes a span holds: 2^63 - 1 ticks, and 2^63 for the most negative span.
constexpr std::uint64_t kMaxPositiveTicks = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
constexpr std::uint64_t kMaxNegativeTicks = kMaxPositiveTicks + 1;
} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = TextDigits::Expect(text, pos, '-');
    // The first number may be days or hours, decided by what follows: "3" is 3 days, "3:00" is 3
    // hours and "3.4:05" is 3 days, 4 hours and 5 minutes. Eight digits are enough for the largest
    // day count, 10675199.
    const auto first = TextDigits::Read(text, pos, 1, 8);
    if (!first) return std::nullopt;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = *first;
    } else {
        if (text[pos] == '.') {
            ++pos;
            days = *first;
            const auto h = TextDigits::Read(text, pos, 1, 2);
            if (!h) return std::nullopt;
            hours = *h;
        } else {
            hours = *first;
        }
        if (!TextDigits::Expect(text, pos, ':')) return std::nullopt;
        const auto m = TextDigits::Read(text, pos, 1, 2);
        if (!m) return std::nullopt;
        minutes = *m;
        if (TextDigits::Expect(text, pos, ':')) {
            const auto s = TextDigits::Read(text, pos, 1, 2);
            if (!s) return std::nullopt;
            seconds = *s;
            if (TextDigits::Expect(text, pos, '.')) {
                const auto f = TextDigits::ReadFractionTicks(text, pos);
                if (!f) return std::nullopt;
                fraction = *f;
            }
        }
        // Trailing text is refused, and so are fields that should have carried over: "24:00" fails
        // where "1.00:00" parses.
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    // Every text ToString writes reads back, the extremes included; one tick more is refused.
    const std::uint64_t limit = negative ? kMaxNegativeTicks : kMaxPositiveTicks;
    // Checked before multiplying, as 99999999 days in ticks would wrap even 64 unsigned bits. Past
    // this test the days fit the limit and the rest adds less than one day, so the sum below
    // cannot wrap.
    if (static_cast<std::uint64_t>(days) > limit / TicksPerDay) return std::nullopt;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay +
                                    static_cast<std::uint64_t>(hours * kTicksPerHour + minutes * kTicksPerMinute +
                                                               seconds * TicksPerSecond + fraction);
    if (magnitude > limit) return std::nullopt;
    // Negating while unsigned lets 2^63 become the smallest int64 without signed overflow; "-0"
    // simply gives zero.
    return TimeSpan{negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude)};
}

std::string TimeSpan::ToString() const {
    std::string text;
    // Work on the magnitude as unsigned so the most negative span does not overflow.
    std::uint64_t magnitude = Ticks < 0 ? 0 - static_cast<std::uint64_t>(Ticks) : static_cast<std::uint64_t>(Ticks);
    if (Ticks < 0) text.push_back('-');
    // Each division takes the largest unit and the remainder passes on: -937,840,000,000 ticks
    // give 1 day, then 02, 03 and 04, written "-1.02:03:04".
    const auto days = magnitude / TicksPerDay;
    magnitude %= TicksPerDay;
    if (days > 0) {
        text += std::to_string(days);
        text.push_back('.');
    }
    TextDigits::Append(text, static_cast<std::int64_t>(magnitude / kTicksPerHour), 2);
    magnitude %= kTicksPerHour;
    text.push_back(':');
    TextDigits::Append(text, static_cast<std::int64_t>(magnitude / kTicksPerMinute), 2);
    magnitude %= kTicksPerMinute;
    text.push_back(':');
    TextDigits::Append(text, static_cast<std::int64_t>(magnitude / TicksPerSecond), 2);
    // Padding to seven digits keeps the place value: 5,000,000 leftover ticks are ".5000000",
    // while a single tick is ".0000001". Whole seconds get no fraction.
    if (magnitude % TicksPerSecond != 0) {
        text.push_back('.');
        TextDigits::Append(text, static_cast<std::int64_t>(magnitude % TicksPerSecond), 7);
    }
    return text;
}

} // namespace Quendra
