#include "platform/json/date_time.h"

#include "platform/json/text_digits.h"

#include <chrono>
#include <limits>

namespace Quendra {

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const std::int64_t era = year / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 0000-03-01 is day 0 of this scheme; 0001-01-01 lies 306 days later.
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 306;
    const std::int64_t era = days / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2), month, day};
}

bool IsLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

} // namespace

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime{UnixEpochTicks + ticks.count(), DateTimeKind::Utc};
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
        fractionTicks >= TimeSpan::TicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime{days * TimeSpan::TicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                        second * TimeSpan::TicksPerSecond + fractionTicks,
                    kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::size_t pos = 0;
    const auto year = TextDigits::Read(text, pos, 4, 4);
    if (!year || !TextDigits::Expect(text, pos, '-')) return std::nullopt;
    const auto month = TextDigits::Read(text, pos, 2, 2);
    if (!month || !TextDigits::Expect(text, pos, '-')) return std::nullopt;
    const auto day = TextDigits::Read(text, pos, 2, 2);
    if (!day) return std::nullopt;
    std::int64_t hour = 0, minute = 0, second = 0, fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (pos < text.size()) {
        if (!TextDigits::Expect(text, pos, 'T')) return std::nullopt;
        const auto h = TextDigits::Read(text, pos, 2, 2);
        if (!h || !TextDigits::Expect(text, pos, ':')) return std::nullopt;
        const auto m = TextDigits::Read(text, pos, 2, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            const auto s = TextDigits::Read(text, pos, 2, 2);
            if (!s) return std::nullopt;
            second = *s;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const auto f = TextDigits::ReadFractionTicks(text, pos);
                if (!f) return std::nullopt;
                fraction = *f;
            }
        }
        if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
            ++pos;
            kind = DateTimeKind::Utc;
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const bool negative = text[pos] == '-';
            ++pos;
            const auto oh = TextDigits::Read(text, pos, 2, 2);
            if (!oh || *oh > 14) return std::nullopt;
            std::int64_t om = 0;
            if (pos < text.size()) {
                TextDigits::Expect(text, pos, ':');
                const auto parsed = TextDigits::Read(text, pos, 2, 2);
                if (!parsed || *parsed > 59) return std::nullopt;
                om = *parsed;
            }
            offsetTicks = (*oh * kTicksPerHour + om * kTicksPerMinute) * (negative ? -1 : 1);
            kind = DateTimeKind::Utc;
        }
        if (pos != text.size()) return std::nullopt;
    }
    auto result = FromParts(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day),
                            static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), fraction, kind);
    if (!result) return std::nullopt;
    const std::int64_t utcTicks = result->mTicks - offsetTicks;
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    return DateTime{utcTicks, kind};
}

std::string DateTime::ToString() const {
    const std::int64_t days = mTicks / TimeSpan::TicksPerDay;
    std::int64_t rest = mTicks % TimeSpan::TicksPerDay;
    const Civil civil = CivilFromDays(days);
    std::string text;
    text.reserve(28);
    TextDigits::Append(text, civil.year, 4);
    text.push_back('-');
    TextDigits::Append(text, civil.month, 2);
    text.push_back('-');
    TextDigits::Append(text, civil.day, 2);
    text.push_back('T');
    TextDigits::Append(text, rest / kTicksPerHour, 2);
    rest %= kTicksPerHour;
    text.push_back(':');
    TextDigits::Append(text, rest / kTicksPerMinute, 2);
    rest %= kTicksPerMinute;
    text.push_back(':');
    TextDigits::Append(text, rest / TimeSpan::TicksPerSecond, 2);
    text.push_back('.');
    TextDigits::Append(text, rest % TimeSpan::TicksPerSecond, 7);
    if (mKind == DateTimeKind::Utc) text.push_back('Z');
    return text;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(mTicks, ticks, &sum)) sum = ticks > 0 ? MaxTicks : 0;
    if (sum < 0) sum = 0;
    if (sum > MaxTicks) sum = MaxTicks;
    return DateTime{sum, mKind};
}

} // namespace Quendra
