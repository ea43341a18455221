#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// A signed duration in ticks of 100 ns. Its text form is "[-][d.]hh:mm:ss[.fffffff]".
struct TimeSpan {
    std::int64_t Ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan{static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / static_cast<double>(TicksPerSecond); }

    // Reads the text form; also accepts "hh:mm" and a day count alone ("3").
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan{-Ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Quendra
