/*
 * Checks the text forms of numbers and times and the handling of UTF-8, mostly through tables of
 * input and expected result. Times are tested in both directions, formatting and parsing, with the
 * local-time case run under a time zone set for that test alone. The UTF-8 cases build on one
 * string whose characters take one, two, three and four bytes.
 */
#include "platform/core/date_time_format.h"
#include "platform/core/number_format.h"
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Quendra;
using namespace std::chrono;

TEST(NumberFormat, GroupedFixedPaddedAndShortest) {
    // The edge cases include INT64_MIN, whose magnitude does not fit in int64_t, and -0.001, which
    // rounds to zero at two digits and must then lose its minus sign. Padding counts digits
    // without the sign, so -5 at width 2 becomes -05.
    const struct {
        std::string got, want;
    } cases[] = {
        {NumberFormat::Grouped(int64_t{0}), "0"},
        {NumberFormat::Grouped(int64_t{999}), "999"},
        {NumberFormat::Grouped(int64_t{1234567}), "1,234,567"},
        {NumberFormat::Grouped(int64_t{-1000}), "-1,000"},
        {NumberFormat::Grouped(INT64_MIN), "-9,223,372,036,854,775,808"},
        {NumberFormat::Grouped(int64_t{1234567}, '.'), "1.234.567"},
        {NumberFormat::Grouped(1234.5678, 3), "1,234.568"},
        {NumberFormat::Grouped(-1234567.0, 2, '.', ','), "-1.234.567,00"},
        {NumberFormat::Fixed(2.5, 2), "2.50"},
        {NumberFormat::Fixed(-0.001, 2), "0.00"},
        {NumberFormat::Fixed(1.0 / 3.0, 3), "0.333"},
        {NumberFormat::Padded(5, 2), "05"},
        {NumberFormat::Padded(100, 2), "100"},
        {NumberFormat::Padded(-5, 2), "-05"},
        {NumberFormat::Shortest(1.5), "1.5"},
        {NumberFormat::Shortest(100000.0), "100000"},
        {NumberFormat::Shortest(0.1f), "0.1"},
        {NumberFormat::Shortest(-0.00025), "-0.00025"},
        {NumberFormat::Shortest(1e20), "1E+20"},
        {NumberFormat::Shortest(1.25e-7), "1.25E-07"},
        {NumberFormat::Shortest(123.0f), "123"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(DateTimeFormat, Iso8601RoundTripsAndPatternsFill) {
    const auto t = sys_days{2024y / 3 / 9} + 17h + 5min + 3s + 123456700ns;
    EXPECT_EQ(DateTimeFormat::ToIso8601(t), "2024-03-09T17:05:03.1234567Z");
    // The fraction has seven digits, steps of 100 ns, so this time survives the round trip without
    // loss.
    EXPECT_EQ(DateTimeFormat::ParseIso8601(DateTimeFormat::ToIso8601(t)), t);
    EXPECT_EQ(DateTimeFormat::Format(t, "ddMM-HHmmss", false), "0903-170503");
    EXPECT_EQ(DateTimeFormat::Format(t, "yyyy-MM-dd HH:mm:ss.fff", false), "2024-03-09 17:05:03.123");
}

TEST(DateTimeFormat, LocalPatternUsesTheMachineZone) {
    const char* old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer serves only to tell an unset variable from a set one.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC-2", 1); // POSIX sign: two hours east
    tzset();
    const auto t = sys_days{2024y / 12 / 31} + 23h + 30min;
    // 23:30 UTC is 01:30 two hours east, so day, month and year all roll over.
    EXPECT_EQ(DateTimeFormat::Format(t, "ddMM-HHmmss", true), "0101-013000");
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    // The C library has to read TZ again, or the test's zone could stay in effect after the
    // variable is restored.
    tzset();
}

TEST(DateTimeFormat, ParseAcceptsZonesAndRejectsMalformedText) {
    // An offset is subtracted to reach UTC: 12:30 at +02:30 and 05:00 at -0500 are both 10:00.
    // Text without a zone is taken as UTC.
    const auto base = sys_days{2023y / 1 / 31} + 10h;
    const struct {
        const char* text;
        DateTimeFormat::TimePoint want;
    } good[] = {
        {"2023-01-31T10:00:00Z", base},
        {"2023-01-31T10:00:00", base},
        {"2023-01-31T12:30:00+02:30", base},
        {"2023-01-31T05:00:00-0500", base},
        {"2023-01-31T11:00+01", base},
        {"2023-01-31", sys_days{2023y / 1 / 31}},
        {"2023-01-31T10:00:00.5Z", base + 500ms},
    };
    for (const auto& c : good) EXPECT_EQ(DateTimeFormat::ParseIso8601(c.text), c.want) << c.text;
    const char* bad[] = {"",
                         "2023-02-29T00:00:00Z",
                         "2023-13-01",
                         "2023-01-31T24:00:00Z",
                         "2023-01-31T10:00:00.Z",
                         "2023-01-31T10:00:00+2",
                         "2023-01-31T10:00:00Zjunk",
                         "20230131",
                         "2023-1-31"};
    for (const char* text : bad) EXPECT_FALSE(DateTimeFormat::ParseIso8601(text).has_value()) << text;
    // The counterpart to the refused 2023-02-29: 2024 is a leap year.
    EXPECT_TRUE(DateTimeFormat::ParseIso8601("2024-02-29").has_value());
}

TEST(Utf8, ValidityLengthAndTruncationOnBoundaries) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB1"; // a, e-acute, euro, pool ball
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Length(text), 4u);
    // Truncate counts code points, while TruncateBytes counts bytes and drops a character that
    // does not fit whole.
    EXPECT_EQ(Utf8::Truncate(text, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8::Truncate(text, 10), text);
    EXPECT_EQ(Utf8::TruncateBytes(text, 5), "a\xC3\xA9"); // the euro sign would need 6
    EXPECT_EQ(Utf8::TruncateBytes(text, 6), "a\xC3\xA9\xE2\x82\xAC");
    // In turn: two overlong forms, a surrogate, a value above U+10FFFF, a cut-off sequence, a lone
    // continuation byte and a byte UTF-8 does not use.
    const char* invalid[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xFF"};
    for (const char* s : invalid) EXPECT_FALSE(Utf8::IsValid(s)) << s;
    // The literals are split because a hex escape would otherwise take the following b as another
    // digit. Here each bad byte becomes one U+FFFD.
    EXPECT_EQ(Utf8::Sanitize("a\xFF"
                             "b\xC3"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Length("a\xFF"
                           "b"),
              3u);
}
