#pragma once
#include "platform/json/date_time_kind.h"
#include "platform/json/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// A point in time in ticks of 100 ns since 0001-01-01T00:00:00, with its kind. The web interface sends them
// in ISO 8601 round-trip form ("2024-05-01T12:30:00.0000000Z"). Comparisons look at the ticks only.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : mTicks(ticks), mKind(kind) {}

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static DateTime UtcNow();
    // Builds a time from calendar parts; none when a part is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t fractionTicks, DateTimeKind kind);
    // Reads ISO 8601: "yyyy-MM-dd", optionally "THH:mm[:ss[.fffffff]]" and "Z" or an offset "+hh:mm".
    // A time with an offset becomes the same instant in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return mTicks; }
    constexpr DateTimeKind Kind() const { return mKind; }
    // The round-trip text: seven fraction digits, "Z" for UTC.
    std::string ToString() const;

    // Saturates at the ends of the calendar instead of wrapping.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks); }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan{mTicks - other.mTicks}; }

    constexpr bool operator==(const DateTime& other) const { return mTicks == other.mTicks; }
    constexpr auto operator<=>(const DateTime& other) const { return mTicks <=> other.mTicks; }

private:
    std::int64_t mTicks = 0;
    DateTimeKind mKind = DateTimeKind::Unspecified;
};

} // namespace Quendra
