/*
 * Checks that Json::Write and Json::Read carry records to text and back without loss, and that bad
 * input is refused with an error saying where and why. Filled and kFilledJson are two forms of one
 * record and have to change together. Refusals run as one parameterised test over a table of
 * inputs and error fragments. The remaining tests cover absent and null members, size and depth
 * limits, required members, "$type" names, bare values and broken UTF-8.
 */
#include "json_test_records.h"

#include "platform/json/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Quendra;
using JsonTest::Everything;

namespace {

// Many values sit at the edge of their type, such as 255, -32768 and the largest 64-bit numbers,
// so that a detour through a narrower type or a double would change the text.
Everything Filled() {
    Everything e;
    e.Flag = true;
    e.Small = 255;
    e.Short = -32768;
    e.Int = -7;
    e.Long = 9223372036854775807LL;
    e.ULong = 18446744073709551615ULL;
    // Has to be written as 0.1, the short form that reads back as the same float, not as the
    // longer digits the value gets when widened to double.
    e.Single = 0.1f;
    e.Double = 2.5;
    e.Text = "Zoë \"quoted\"";
    e.NullableText = std::nullopt;
    e.NullableInt = 42;
    e.Colour = JsonTest::Colour::Blue;
    e.Flags = static_cast<JsonTest::Flags>(9);
    // Parsed from upper case but written in lower case, both as a value and as the key in ById.
    e.Id = *Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    // A leap day with a seven-digit fraction, which milliseconds or microseconds could not hold.
    // The same day in 2023 is among the refused inputs.
    e.When = *DateTime::FromParts(2024, 2, 29, 23, 59, 58, 1234567, DateTimeKind::Utc);
    e.MaybeWhen = std::nullopt;
    // One day, three seconds and five ticks of 100 ns, which is written as 1.00:00:03.0000005.
    e.Span = TimeSpan{TimeSpan::TicksPerDay + 3 * TimeSpan::TicksPerSecond + 5};
    e.Bytes = {std::byte{0xde}, std::byte{0xad}, std::byte{0x00}};
    e.SmallList = {1, 2};
    e.NullableList = std::nullopt;
    e.Inners = {{1, "one"}, {2, ""}};
    e.Nested = std::make_shared<JsonTest::Inner>(JsonTest::Inner{9, "nine"});
    // An enum is written as its name when it is a key but as its number when it is a value: "Blue"
    // here, 5 for the Colour member.
    e.ByColour = {{JsonTest::Colour::Green, true}, {JsonTest::Colour::Blue, false}};
    e.ById = {{e.Id, 3}};
    // JSON keys are strings, so the numbers are quoted on writing and parsed again on reading.
    e.ByNumber = {{-1, "minus"}, {10, "ten"}};
    // Written as an array of Key and Value objects, unlike the maps above, which become one
    // object.
    e.Pairs = {{"a", 1}};
    return e;
}

// Compared as a whole, so member order, spacing and number forms all count. The adjoining literals
// join into one line without breaks.
constexpr const char* kFilledJson =
    R"({"Flag":true,"Small":255,"Short":-32768,"Int":-7,"Long":9223372036854775807,"ULong":18446744073709551615,)"
    R"("Single":0.1,"Double":2.5,"Text":"Zoë \"quoted\"","NullableText":null,"NullableInt":42,"Colour":5,"Flags":9,)"
    R"("Id":"0f8fad5b-d9cb-469f-a165-70867728950e","When":"2024-02-29T23:59:58.1234567Z","MaybeWhen":null,)"
    R"("Span":"1.00:00:03.0000005","Bytes":"3q0A","SmallList":[1,2],"NullableList":null,)"
    R"("Inners":[{"Value":1,"Label":"one"},{"Value":2,"Label":""}],"Nested":{"Value":9,"Label":"nine"},)"
    R"("ByColour":{"Green":true,"Blue":false},"ById":{"0f8fad5b-d9cb-469f-a165-70867728950e":3},)"
    R"("ByNumber":{"-1":"minus","10":"ten"},"Pairs":[{"Key":"a","Value":1}]})";

} // namespace

TEST(JsonRecord, WritesEveryMemberKindInDeclarationOrderAndReadsItBack) {
    const std::string text = Json::Write(Filled());
    EXPECT_EQ(text, kFilledJson);

    const auto read = Json::Read<Everything>(text);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // Writing what was read gives the same text: every member survived.
    EXPECT_EQ(Json::Write(read.Value()), text);
    // Looks at the record itself, since equal text would not show a misreading that writing
    // undoes.
    EXPECT_EQ(read.Value().Long, 9223372036854775807LL);
    EXPECT_EQ(read.Value().Single, 0.1f);
    EXPECT_FALSE(read.Value().NullableText.has_value());
    ASSERT_NE(read.Value().Nested, nullptr);
    EXPECT_EQ(read.Value().Nested->Label, "nine");
}

TEST(JsonRecord, KeysMatchExactlyThenIgnoringCaseAndUnknownOrMissingKeysAreHarmless) {
    // "int" and "TEXT" reach Int and Text through the match that ignores case, and the unknown
    // member is skipped with everything nested in it.
    const auto read = Json::Read<Everything>(R"({"int":5,"TEXT":"x","Unknown":{"deep":[1,2]},"Nested":null})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Int, 5);
    EXPECT_EQ(read.Value().Text, "x");
    // The input has no such key, so the member keeps its default.
    EXPECT_EQ(read.Value().Colour, JsonTest::Colour::Red);
    EXPECT_EQ(read.Value().Nested, nullptr);

    // Null for texts, plain lists and maps reads as empty; for nullable members it stays none.
    const auto nulls = Json::Read<Everything>(R"({"Text":null,"Inners":null,"ByColour":null,"NullableList":null})");
    ASSERT_TRUE(nulls.Ok()) << nulls.Error();
    EXPECT_TRUE(nulls.Value().Inners.empty());
    EXPECT_FALSE(nulls.Value().NullableList.has_value());
}

TEST(JsonRecord, AMemberThatArrivedAsNullIsWrittenBackAsNullUntilFilled) {
    const auto read = Json::Read<Everything>(
        R"({"Text":null,"Bytes":null,"SmallList":null,"Inners":null,"ByColour":null,"ByNumber":{},"Pairs":[]})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    Everything record = read.Value();
    // Parsed with the JSON library directly, so the check does not lean on Json::Read, which
    // treats null and empty alike for plain lists.
    const auto written = nlohmann::json::parse(Json::Write(record));
    for (const char* key : {"Text", "Bytes", "SmallList", "Inners", "ByColour"})
        EXPECT_TRUE(written[key].is_null()) << key;
    // Members that arrived empty, or never arrived, keep their empty form.
    EXPECT_EQ(written["ByNumber"], nlohmann::json::object());
    EXPECT_EQ(written["Pairs"], nlohmann::json::array());
    EXPECT_EQ(written["ById"], nlohmann::json::object());

    // A member filled since is written as it is now; the others stay absent, through a copy too.
    record.Text = "filled";
    // Adding to a list that arrived as null is enough to end its null state: it is written as [3].
    record.SmallList.push_back(3);
    const Everything copy = record;
    const auto rewritten = nlohmann::json::parse(Json::Write(copy));
    EXPECT_EQ(rewritten["Text"], "filled");
    EXPECT_EQ(rewritten["SmallList"], nlohmann::json::array({3}));
    EXPECT_TRUE(rewritten["Inners"].is_null());
}

TEST(JsonRecord, NumbersAreRangeCheckedNeverNarrowed) {
    // The digits alone exceed the largest signed 64-bit number, so the sign has to be taken
    // together with them.
    EXPECT_EQ(Json::Read<Everything>(R"({"Long":-9223372036854775808})").Value().Long, INT64_MIN);
    // A number written with a point is accepted for an integer when nothing follows it; 1.5 is
    // refused in the table below.
    EXPECT_EQ(Json::Read<Everything>(R"({"Int":7.0})").Value().Int, 7);
    EXPECT_EQ(Json::Read<Everything>(R"({"Double":3})").Value().Double, 3.0);
}

struct BadInput {
    const char* Json;
    // A fragment that the error must contain, so the rest of the wording may change.
    const char* ErrorPart;
};

class JsonRecordBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(JsonRecordBadInput, FailsWithAClearErrorAndNoRecord) {
    const auto read = Json::Read<Everything>(GetParam().Json);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find(GetParam().ErrorPart), std::string::npos) << read.Error();
}

// Errors begin with the path to the member, as in Inners[1].Value, where the index counts from 0
// and the first element was fine. Several inputs lie just past a limit: -9223372036854775809 is
// one below the 64-bit range and 18446744073709551616 one above the unsigned range. Others are
// well-formed JSON whose value fits no member, such as Colour 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordBadInput,
    ::testing::Values(
        BadInput{R"({"Int":"5"})", "Int: expected an integer, got string"},
        BadInput{R"({"Flag":1})", "Flag: expected a boolean"},
        BadInput{R"({"Short":40000})", "Short: 40000 is out of range for a 16-bit integer"},
        BadInput{R"({"Small":-1})", "Small: -1 is out of range"},
        BadInput{R"({"Int":1.5})", "Int: expected an integer"},
        BadInput{R"({"Long":1e19})", "Long: 1e+19 is out of range"},
        BadInput{R"({"Long":-9223372036854775809})", "is out of range for a 64-bit integer"},
        BadInput{R"({"ULong":18446744073709551616})", "is out of range for a 64-bit unsigned"},
        BadInput{R"({"Single":1e39})", "Single: 1e+39 is out of range for a float"},
        BadInput{R"({"Colour":2})", "Colour: 2 is not a member"},
        BadInput{R"({"Flags":4})", "Flags: 4 is not a member"},
        BadInput{R"({"Id":"not-a-guid"})", "Id: expected a GUID"},
        BadInput{R"({"When":"2023-02-29T00:00:00Z"})", "When: expected an ISO 8601 date-time"},
        BadInput{R"({"Bytes":"abc"})", "Bytes: expected a Base64 string"},
        BadInput{R"({"Inners":[{"Value":1},{"Value":"x"}]})", "Inners[1].Value: expected an integer"},
        BadInput{R"({"Nested":[1]})", "Nested: expected an object, got array"},
        BadInput{R"({"ByColour":{"Purple":true}})", "ByColour: \"Purple\" is not a valid key"},
        BadInput{R"({"ByNumber":{"1x":"a"}})", "is not a valid key"},
        BadInput{R"({"Pairs":[{"Key":3}]})", "Pairs[0].Key: expected a string"}, BadInput{R"({"Int":5)", "parse error"},
        // Refused before the parser would copy the token whole.
        BadInput{R"({"Text":"never closed)", "never closed"}, BadInput{"{\"Text\":\"a\x01b\"}", "control character"},
        BadInput{R"({"Long":11111111111111111111111111111111111111111111111111111111111111111111})", "longer than 64"},
        BadInput{"{\"Text\":\"\xff\xfe\"}", "ill-formed UTF-8"}, BadInput{R"({"Text":"\ud800"})", "surrogate"},
        BadInput{R"([1,2])", "expected an object, got array"},
        BadInput{R"({"$type":"JsonTest.Other, Quendra"})", "unknown \"$type\" \"JsonTest.Other\""}));

TEST(JsonRecord, OversizedOrTooDeepInputIsRefusedBeforeParsing) {
    JsonOptions small;
    // The input below is 21 bytes long, so it exceeds this limit although it is valid JSON.
    small.MaxInputBytes = 16;
    const auto big = Json::Read<Everything>(R"({"Text":"0123456789"})", small);
    EXPECT_FALSE(big.Ok());
    EXPECT_NE(big.Error().find("exceeds the limit of 16"), std::string::npos);

    // A parser that calls itself per level could run out of stack on this, so the depth has to be
    // checked before parsing.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const auto nested = Json::Read<Everything>(deep);
    EXPECT_FALSE(nested.Ok());
    EXPECT_NE(nested.Error().find("nesting deeper than 64"), std::string::npos);
    // Brackets inside strings are not nesting.
    EXPECT_TRUE(Json::Read<Everything>("{\"Text\":\"" + std::string(200, '[') + "\"}").Ok());
}

TEST(JsonRecord, RequiredMembersMustBePresent) {
    // Required means present, not non-zero, and the key may differ in case.
    EXPECT_TRUE(Json::Read<JsonTest::Strict>(R"({"needed":0})").Ok());
    const auto missing = Json::Read<JsonTest::Strict>(R"({"Optional":1})");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "missing required member Needed");
}

TEST(JsonRecord, TypeNamesSelectOnlyRegisteredDerivedRecords) {
    // The part after the comma is ignored on reading, so "Anything" and "Game" both pass; the name
    // before it selects the record.
    const auto plan = Json::Read<JsonTest::Plan>(
        R"({"$type":"JsonTest.Plan, Anything","Steps":[{"$type":"JsonTest.ScoreStep, Game","StepIndex":1,"TargetScore":7},)"
        R"({"StepIndex":2,"MaximumAttempts":3},{"$type":"JsonTest.ShotStep, Game","StepIndex":3,"MaximumAttempts":4}]})");
    ASSERT_TRUE(plan.Ok()) << plan.Error();
    const auto& steps = plan.Value().Steps;
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_NE(dynamic_cast<JsonTest::ScoreStep*>(steps[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<JsonTest::ScoreStep*>(steps[0].get())->TargetScore, 7);
    // Without "$type" an element is the declared base: the derived members are dropped.
    const JsonTest::Step& second = *steps[1];
    // typeid compares the exact type. A dynamic_cast to Step would succeed for a derived step too.
    EXPECT_EQ(typeid(second), typeid(JsonTest::Step));
    EXPECT_EQ(steps[1]->StepIndex, 2);
    EXPECT_EQ(dynamic_cast<JsonTest::ShotStep*>(steps[2].get())->MaximumAttempts, 4);

    // Type names are written only on request, and the module name is put after the comma.
    JsonOptions named;
    named.TypeNames = true;
    named.TypeNameModule = "Game";
    // Doubled was not in the input: it is written as 14 from a TargetScore of 7. The second step
    // has lost the MaximumAttempts it was read with.
    EXPECT_EQ(
        Json::Write(plan.Value(), named),
        R"({"$type":"JsonTest.Plan, Game","Steps":[{"$type":"JsonTest.ScoreStep, Game","StepIndex":1,"TargetScore":7,"Doubled":14},)"
        R"({"$type":"JsonTest.Step, Game","StepIndex":2},{"$type":"JsonTest.ShotStep, Game","StepIndex":3,"MaximumAttempts":4}]})");

    // A known record that is not registered under this base is refused like any unknown name.
    const auto stranger = Json::Read<JsonTest::Plan>(R"({"Steps":[{"$type":"JsonTest.Inner, Game"}]})");
    EXPECT_FALSE(stranger.Ok());
    EXPECT_NE(stranger.Error().find("Steps[0]: unknown \"$type\" \"JsonTest.Inner\""), std::string::npos)
        << stranger.Error();
    // A "$type" that is not a string is refused, not skipped.
    EXPECT_FALSE(Json::Read<JsonTest::Plan>(R"({"Steps":[{"$type":5}]})").Ok());
}

TEST(JsonRecord, BareValuesTravelAsTheirOwnJson) {
    // Values that are not records follow the rules members do: enums as numbers, an empty optional
    // as null, GUIDs as quoted text.
    EXPECT_EQ(Json::Write(std::string("getuserdata")), "\"getuserdata\"");
    EXPECT_EQ(Json::Write(std::string()), "\"\"");
    EXPECT_EQ(Json::Write(true), "true");
    EXPECT_EQ(Json::Write(JsonTest::Colour::Blue), "5");
    EXPECT_EQ(Json::Write(Guid::Empty()), "\"00000000-0000-0000-0000-000000000000\"");
    EXPECT_EQ(Json::Write(std::optional<int>()), "null");
    EXPECT_EQ(Json::Read<std::int32_t>("5").Value(), 5);
    EXPECT_EQ(Json::Read<std::vector<JsonTest::Inner>>(R"([{"Value":3}])").Value().at(0).Value, 3);
}

TEST(JsonRecord, InvalidUtf8IsReplacedWhenWritten) {
    Everything e;
    // The literal is split because b is a hex digit and would otherwise be taken into the \xff
    // escape.
    e.Text =
        "a\xff"
        "b";
    const std::string text = Json::Write(e);
    // The bad byte becomes U+FFFD, whose UTF-8 form is EF BF BD, and its neighbours stay as they
    // were.
    EXPECT_NE(text.find("\"Text\":\"a\xEF\xBF\xBD"
                        "b\""),
              std::string::npos);
    // Reading refuses ill-formed UTF-8, so without the replacement the record could not be read
    // back.
    EXPECT_TRUE(Json::Read<Everything>(text).Ok());
}
