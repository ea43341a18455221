#include "platform/json/time_span.h"

#include "platform/json/text_digits.h"

#include <limits>

namespace Quendra {

namespace {
constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kMaxDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerDay;
} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = TextDigits::Expect(text, pos, '-');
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
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    if (days > kMaxDays - 1) return std::nullopt;
    const std::int64_t ticks = days * TicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                               seconds * TicksPerSecond + fraction;
    return TimeSpan{negative ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
    std::string text;
    // Work on the magnitude as unsigned so the most negative span does not overflow.
    std::uint64_t magnitude = Ticks < 0 ? 0 - static_cast<std::uint64_t>(Ticks) : static_cast<std::uint64_t>(Ticks);
    if (Ticks < 0) text.push_back('-');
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
    if (magnitude % TicksPerSecond != 0) {
        text.push_back('.');
        TextDigits::Append(text, static_cast<std::int64_t>(magnitude % TicksPerSecond), 7);
    }
    return text;
}

} // namespace Quendra
