// Language files: line splitting, comments, "\n" in values, the " Mobile" variants, lookups of keys that
// are missing, malformed lines skipped, and switching between languages.
#include <gtest/gtest.h>

#include <string>
#include "frame/localization/byte_reader.h"
#include "frame/localization/localization.h"

namespace Quendra {
namespace {

Localization::LanguageFile File(std::string name, std::string_view text) {
    return {std::move(name), std::vector<uint8_t>(text.begin(), text.end())};
}

TEST(LanguageFile, LinesCommentsAndLineBreaks) {
    const auto lf = ByteReader("// comment\nID_A = one\n\nID_B=two = three\nID_C = first\\nsecond\nID_A = again\nno equals here\n = no key\n").ReadDictionary();
    const auto crlf = ByteReader("\xEF\xBB\xBF// bom comment\r\nID_A=one\r\n\r\n  // indented comment is a key line\r\nID_B= two = three\r\nID_C =first\\nsecond\r\nID_A =again").ReadDictionary();
    const std::map<std::string, std::string, std::less<>> expected{
        {"ID_A", "again"}, {"ID_B", "two = three"}, {"ID_C", "first\nsecond"}};
    EXPECT_EQ(lf, expected) << "a repeated key keeps its last value; lines without a key are skipped";
    EXPECT_EQ(crlf.at("ID_A"), "again");
    EXPECT_EQ(crlf.at("ID_B"), "two = three");
    EXPECT_EQ(crlf.at("ID_C"), "first\nsecond");
    EXPECT_EQ(crlf.size(), 3u) << "an indented \"//\" line holds no \"=\" and adds nothing";

    ByteReader reader(std::string_view("\r\n\tline one\r\n  two  "));
    EXPECT_EQ(reader.ReadLine(), "line one");
    EXPECT_EQ(reader.ReadLine(), "  two  ") << "spaces are kept";
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(LanguageFile, LookupsAndLanguageSwitches) {
    Localization::SetLanguages({File("English", "ID_Ok = OK\nID_Ok Mobile = Okay\nID_Yes = Yes\n"), File("German", "ID_Yes = Ja\n")});
    Localization::SetCurrentLanguage("English");
    int changes = 0;
    const auto token = Localization::OnLocalizeChanged().Add([&] { ++changes; });
    EXPECT_EQ(Localization::Localize("ID_Ok"), "Okay") << "the mobile variant wins";
    EXPECT_EQ(Localization::Localize("  ID_Yes "), "Yes") << "Localize trims the key";
    EXPECT_EQ(Localization::Get(" ID_Yes"), " ID_Yes") << "Get does not";
    EXPECT_EQ(Localization::Localize("ID_Missing"), "ID_Missing");

    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(Localization::Localize("ID_Yes"), "Ja");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(changes, 1);
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(Localization::Localize("ID_Yes"), "ID_Yes") << "an unknown language shows the keys";
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    Localization::OnLocalizeChanged().Remove(token);
    Localization::SetCurrentLanguage("English");
}

} // namespace
} // namespace Quendra
