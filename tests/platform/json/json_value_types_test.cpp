/*
 * Checks the text forms of dates, time spans, GUIDs and Base64 data in both directions. The tests
 * mostly run tables of cases: good text is parsed and printed or compared with a known value, and
 * bad text must give an empty result. Where a parsed value is used inside such a loop, an ASSERT
 * first ends the test if parsing failed, so an empty optional is not dereferenced.
 */
#include "platform/json/base64.h"
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "platform/json/time_span.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quendra;

TEST(DateTime, ReadsIso8601FormsAndWritesTheRoundTripForm) {
    struct Case {
        const char* In;
        const char* Out;
    };
    // Output has seven fraction digits, one per 100 ns tick, and extra input digits are cut, not
    // rounded: .123456789 becomes .1234567. An offset is taken away to reach UTC, so 01:00 at
    // +03:00 is 22:00 the day before, and 22:00 at -0130 is 23:30. Text without a zone is printed
    // without a Z.
    const Case cases[] = {
        {"2024-05-01T12:30:00.0000000Z", "2024-05-01T12:30:00.0000000Z"},
        {"2024-05-01T12:30:00Z", "2024-05-01T12:30:00.0000000Z"},
        {"2024-05-01T12:30:00.5", "2024-05-01T12:30:00.5000000"},
        {"2024-05-01T12:30", "2024-05-01T12:30:00.0000000"},
        {"2024-05-01", "2024-05-01T00:00:00.0000000"},
        {"2024-05-01T01:00:00.123456789+03:00", "2024-04-30T22:00:00.1234567Z"},
        {"2024-05-01T22:00:00-0130", "2024-05-01T23:30:00.0000000Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2000-02-29T00:00:00Z", "2000-02-29T00:00:00.0000000Z"},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.In);
        ASSERT_TRUE(parsed.has_value()) << c.In;
        EXPECT_EQ(parsed->ToString(), c.Out) << c.In;
    }
    // 1900 is divisible by 100 but not by 400, so it has no 29 February. The +01:00 case is well
    // formed, but in UTC it falls an hour before the first representable moment.
    for (const char* bad : {"2023-02-29", "1900-02-29", "2024-13-01", "2024-05-01T24:00:00", "2024-05-01 12:00:00",
                            "2024-5-1", "0001-01-01T00:00:00+01:00", "2024-05-01T12:00:00Zjunk", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(DateTime, TicksCountFromYearOneAndArithmeticSaturates) {
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00Z")->Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::Parse("9999-12-31T23:59:59.9999999")->Ticks(), DateTime::MaxTicks);
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GT(now, *DateTime::Parse("2020-01-01"));
    // The plain sum would overflow 64 bits, so the limit has to be applied without first computing
    // it.
    EXPECT_EQ(now.AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(now.AddTicks(INT64_MIN).Ticks(), 0);
    EXPECT_EQ((now + TimeSpan::FromSeconds(2)) - now, TimeSpan::FromSeconds(2));
}

TEST(TimeSpan, UsesTheConstantTextForm) {
    struct Case {
        std::int64_t Ticks;
        const char* Text;
    };
    // The day part and the fraction appear only when they are not zero, and one minus sign covers
    // the whole span. INT64_MIN has no positive counterpart in 64 bits, so its magnitude ends in
    // 808 where the maximum ends in 807.
    const Case cases[] = {{0, "00:00:00"},
                          {90 * TimeSpan::TicksPerSecond, "00:01:30"},
                          {-(2 * TimeSpan::TicksPerDay + 1), "-2.00:00:00.0000001"},
                          {INT64_MAX, "10675199.02:48:05.4775807"},
                          {INT64_MIN, "-10675199.02:48:05.4775808"}};
    // Whatever the writer produces, the reader takes back, the extremes included.
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan{c.Ticks}.ToString(), c.Text);
        const auto parsed = TimeSpan::Parse(c.Text);
        ASSERT_TRUE(parsed.has_value()) << c.Text;
        EXPECT_EQ(parsed->Ticks, c.Ticks) << c.Text;
    }
    // A lone number counts days, while two parts are hours and minutes: 1:02 is 62 minutes.
    EXPECT_EQ(TimeSpan::Parse("3")->Ticks, 3 * TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::Parse("1:02")->Ticks, 62 * 60 * TimeSpan::TicksPerSecond);
    // The two long fractions lie one tick outside the range: the digits ending in 808 are valid
    // only with a minus sign.
    for (const char* bad : {"", "-", "24:00:00", "00:60", "1.", "00:00:00.", "99999999.00:00:00", "1:2:3:4",
                            "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "10675200"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << bad;
    }
}

TEST(Guid, ParsesTheUsualFormsAndPrintsLowerCaseHyphenated) {
    const char* canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
    for (const char* form : {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5BD9CB469FA16570867728950E",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e}"}) {
        const auto parsed = Guid::Parse(form);
        ASSERT_TRUE(parsed.has_value()) << form;
        EXPECT_EQ(parsed->ToString(), canonical);
    }
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Guid::Parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        // Index 14 is the first digit of the third group, after 8 digits, a hyphen, 4 digits and a
        // hyphen; it holds the version, and 4 marks a random GUID.
        EXPECT_EQ(text[14], '4');
        seen.insert(text);
    }
    // The set drops duplicates, so a size of 100 shows that all the generated values differ.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Base64, MatchesTheStandardVectors) {
    // Lengths 0 to 6 cover every remainder by three: one byte left over gives two padding signs,
    // two bytes give one, and none gives no padding.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        std::vector<std::byte> bytes;
        for (const char* p = plain; *p; ++p) bytes.push_back(static_cast<std::byte>(*p));
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        // A failed decode is an empty optional and differs from a decoded empty vector, so the
        // first pair also checks that empty text is accepted.
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}
