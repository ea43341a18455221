#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// Date-time text helpers on the system clock (UTC inside).
struct DateTimeFormat {
    using TimePoint = std::chrono::system_clock::time_point;

    // Round-trip UTC form with seven fraction digits: "2024-03-09T17:05:03.1234567Z".
    static std::string ToIso8601(TimePoint time);
    // Reads "yyyy-MM-dd", optionally followed by "THH:mm", ":ss", a fraction and "Z" or an offset (+hh:mm,
    // +hhmm, +hh). A text without a zone is taken as UTC. nullopt for anything malformed or out of range.
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
    // Fills a pattern of yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s, fff (other characters copied), in UTC
    // or in the machine's local time: Format(t, "ddMM-HHmmss", true) -> "0903-170503".
    static std::string Format(TimePoint time, std::string_view pattern, bool localTime);
};

} // namespace Quendra
