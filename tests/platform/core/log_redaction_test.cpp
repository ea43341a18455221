#include "platform/core/console.h"
#include "platform/core/log_redaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quendra;

TEST(LogRedaction, MasksEveryValueOfASensitiveNameWhateverItsForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // Texts, numbers and words.
        {R"({"Token": "a\"b", "Id": "7"})", R"({"Token": "***", "Id": "7"})"},
        {R"({"ServerPassword":"pw","ServerPort":5055})", R"({"ServerPassword":"***","ServerPort":5055})"},
        {R"({"Salt":5678,"Pin":12})", R"({"Salt":***,"Pin":12})"},
        {"ServerAuthCode = 4/abc, next", "ServerAuthCode = ***, next"},
        {"salt=pepper;", "salt=***;"},
        {"'api_key': 'k'", "'api_key': '***'"},
        // Lists and objects, to their matching bracket, brackets inside texts ignored.
        {R"({"RefreshTokens":["abc","def"],"Id":1})", R"({"RefreshTokens":***,"Id":1})"},
        {R"({"Token":["a]b",{"c":"}"}],"Id":2})", R"({"Token":***,"Id":2})"},
        {R"({"Secret":{"Inner":"x"},"Name":"Ada"})", R"({"Secret":***,"Name":"Ada"})"},
        // Key names of every spelling; a name that only contains the letters stays.
        {R"({"SessionKey":"s","AccessKey":"a","Key":"k","access_key":"b","KeyboardLayout":"qwerty"})",
         R"({"SessionKey":"***","AccessKey":"***","Key":"***","access_key":"***","KeyboardLayout":"qwerty"})"},
        // White space and line breaks around the separator.
        {"{\"Token\":\n  \"abc\"}", "{\"Token\":\n  \"***\"}"},
        {"Token\r\n= abc", "Token\r\n= ***"},
        // Credentials after an authorization scheme, whatever the space.
        {"login with Bearer eyJ0", "login with Bearer ***"},
        {"Authorization: Bearer\tabc.def", "Authorization: Bearer\t***"},
        {"Authorization: Basic dXNlcjpwdw==", "Authorization: Basic ***"},
        // Query strings, plain and url-encoded.
        {"GET /graph?access_token=XYZ&limit=500", "GET /graph?access_token=***&limit=500"},
        {"body=user%3Dada%26password%3Dhunter2%26next%3D1", "body=user%3Dada%26password%3D***%26next%3D1"},
        {"q=password%3A%22hunter2%22", "q=password%3A%22***%22"},
        // A JSON text inside a JSON text.
        {R"({"Body":"{\"Token\":\"abc\",\"Id\":3}"})", R"({"Body":"{\"Token\":\"***\",\"Id\":3}"})"},
        // Prose and names without a value stay; a value cut off is masked to the end.
        {"Token expired, logging in again", "Token expired, logging in again"},
        {"UserDataKey saved", "UserDataKey saved"},
        {R"({"Token":)", R"({"Token":)"},
        {R"({"Token":"unterminated)", R"({"Token":"***)"},
        {R"({"RefreshTokens":["abc",)", R"({"RefreshTokens":***)"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogRedaction::Redact(c.in), c.out) << c.in;
}

TEST(LogRedaction, HeadIsShortRedactedAndPrintable) {
    EXPECT_EQ(LogRedaction::Head("{\"Token\":\"abc\"}\n"), "{\"Token\":\"***\"}?");
    const std::string longText = "{\"Token\":\"" + std::string(500, 'x') + "\"}";
    EXPECT_EQ(LogRedaction::Head(longText, 40), "{\"Token\":\"***...");
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(LogRedaction::Head("ab\xC3\xA9z", 3), "ab...");
}

TEST(LogRedaction, TheConsoleRedactsBeforeItsSink) {
    std::vector<std::string> lines;
    auto previous = Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    Console::Error(R"(reply {"AccessKey":"k1"})");
    Console::SetSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"(reply {"AccessKey":"***"})");
}
