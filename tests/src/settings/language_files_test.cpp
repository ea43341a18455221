/*
 * Holds the shipped language files to the English one, to the game's font and to each language's
 * upper-casing rule, then tries the fallback to English on two tiny files. Most checks parse the
 * raw bytes through Read for each name from Languages, so they need no loaded language. The
 * upper-casing table and the fallback test go through Localization, which is shared by the whole
 * test program. Those two therefore end by unloading the languages or by putting the shipped ones
 * back.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "../frame/console_capture.h"
#include "content/languages/built_in_languages.h"
#include "frame/localization/byte_reader.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/settings/settings_manager.h"
#include "platform/render/font.h"
#include "records/web/language_setting.h"

namespace Quendra {
namespace {

using Dictionary = std::map<std::string, std::string, std::less<>>;

// Takes the first file of that name. A name without a file gives an empty dictionary rather than
// an error, so a loop over the result simply runs zero times; the first test checks for emptiness
// before it compares.
Dictionary Read(const std::vector<Localization::LanguageFile>& files, const std::string& name) {
    for (const auto& file : files)
        if (file.Name == name) return ByteReader(file.Bytes).ReadDictionary();
    return {};
}

// Returns a set, so order and repeats do not count: "{1} of {0}, {1}" equals "{0} of {1}", and a
// translation may reorder its sentence. Only digits between the braces match, so "{name}" is
// ordinary text.
std::set<std::string> Placeholders(const std::string& text) {
    // Static so that the pattern is compiled once, not for each text of each language.
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Ids run from 0 to one below LanguageSettingMax, so a language added to the enum is checked here
// without touching the tests.
std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (int id = 0; id < static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax); ++id)
        names.push_back(SettingsManager::LanguageName(id));
    return names;
}

// Every language ships with every English key, each with the English text's placeholders; a failure
// names the language and each key it lacks (scripts/missing_language_keys.py lists the same).
TEST(LanguageFiles, HoldEveryEnglishKeyWithItsPlaceholders) {
    const auto files = BuiltInLanguages::Files();
    const Dictionary english = Read(files, "English");
    // With an empty English dictionary the key loop below would run zero times and report nothing,
    // so the reference is checked first and a failure ends the test.
    ASSERT_GT(english.size(), 200u);
    for (const std::string& language : Languages()) {
        const Dictionary entries = Read(files, language);
        EXPECT_FALSE(entries.empty()) << language << ": no language file";
        std::vector<std::string> missing, placeholders;
        // The walk starts from the English keys: a key that only a translation holds is not
        // reported.
        for (const auto& [key, text] : english) {
            auto it = entries.find(key);
            // A key lands in one list at most; the placeholders are compared only when the
            // translation has the key.
            if (it == entries.end()) missing.push_back(key);
            else if (Placeholders(it->second) != Placeholders(text)) placeholders.push_back(key);
        }
        EXPECT_TRUE(missing.empty()) << language << " lacks: " << ::testing::PrintToString(missing);
        EXPECT_TRUE(placeholders.empty())
            << language << " changes the placeholders of: " << ::testing::PrintToString(placeholders);
    }
}

// The game's font and its fallbacks draw every character of every shipped text.
TEST(LanguageFiles, TheFontsDrawEveryCharacter) {
    const FontPtr& font = Font::Default();
    ASSERT_TRUE(font);
    const auto files = BuiltInLanguages::Files();
    for (const std::string& language : Languages()) {
        // The ordered set keeps each character once, so the message counts distinct characters and
        // names the lowest code point.
        std::set<char32_t> undrawn;
        // Control characters below U+0020, such as line breaks, are skipped because they need no
        // glyph.
        for (const auto& [key, text] : Read(files, language))
            for (char32_t c : Font::DecodeUtf8(text))
                if (c >= 0x20 && !font->CanDraw(c)) undrawn.insert(c);
        EXPECT_TRUE(undrawn.empty()) << language << ": " << undrawn.size() << " characters have no glyph, first U+"
                                     << std::hex << (undrawn.empty() ? 0u : static_cast<unsigned>(*undrawn.begin()));
    }
}

// The sign-in services stand for product names: a settings row and a sentence show them with a capital.
TEST(LanguageFiles, TheSignInServicesAreNamedWithACapital) {
    const auto files = BuiltInLanguages::Files();
    for (const std::string& language : Languages()) {
        const Dictionary entries = Read(files, language);
        for (const char* key : {"ID_GamesService", "ID_Facebook"}) {
            const auto it = entries.find(key);
            // Ends the test when the key is absent, since the next check reads through the
            // iterator.
            ASSERT_NE(it, entries.end()) << language << " " << key;
            // Works on the first byte only. Thai and Korean texts start with a byte above the
            // ASCII range, which is never between 'a' and 'z', so scripts without case pass.
            EXPECT_FALSE(!it->second.empty() && it->second[0] >= 'a' && it->second[0] <= 'z')
                << language << " " << key << " = " << it->second;
        }
    }
}

// Every letter of every shipped language upper-cases by that language's rule, on the files' own
// texts: a table of words, then every text of every file, which must keep no small letter the
// languages use (Thai and Korean have no case and stay as they are).
TEST(LanguageFiles, UpperCasingReachesEveryLetter) {
    const auto files = BuiltInLanguages::Files();
    struct Row {
        const char* language;
        const char* key;
        const char* upper;
    };
    // The rows carry the cases where languages differ: Turkish turns i into İ and ı into I, and
    // German ß becomes SS, so the text grows by a letter.
    for (const Row& r :
         {Row{"English", "ID_Cancel", "CANCEL"}, Row{"Turkish", "ID_YouHaveReachedRank", "ULAŞTIĞIN RÜTBE"},
          Row{"Turkish", "ID_LinkAccountSuccessful", "HESABIN BAĞLANDI. İŞTE ÖDÜLÜN:"},
          Row{"Portuguese", "ID_WrongClientVersion", "ATUALIZAÇÃO NECESSÁRIA"},
          Row{"Spanish", "ID_NoMail", "TU BUZÓN ESTÁ VACÍO."}, Row{"Thai", "ID_Cancel", "ยกเลิก"},
          Row{"Korean", "ID_Cancel", "취소"}, Row{"German", "ID_NextStep", "NÄCHSTE STUFE"},
          Row{"German", "ID_Shots", "STÖSSE ÜBRIG"}, Row{"French", "ID_Item_EbonyLegend", "LÉGENDE D'ÉBÈNE"},
          Row{"Romanian", "ID_YouHitWrongBallFirst", "AI LOVIT ÎNTÂI BILA GREȘITĂ"},
          Row{"Indonesian", "ID_Cancel", "BATAL"}, Row{"Dutch", "ID_Trophies", "TROFEEËN"},
          Row{"Polish", "ID_Unmute", "DŹWIĘK WŁĄCZONY"}, Row{"Italian", "ID_Higher", "PIÙ ALTO"}}) {
        const Dictionary entries = Read(files, r.language);
        const auto it = entries.find(r.key);
        ASSERT_NE(it, entries.end()) << r.language << " " << r.key;
        // ToUpper gets the text alone, so the rule comes from the current language; it must be set
        // before the two checks, which cover the direct call and the lookup.
        Localization::SetLanguages(files);
        Localization::SetCurrentLanguage(r.language);
        EXPECT_EQ(Localization::ToUpper(it->second), r.upper) << r.language << " " << r.key;
        EXPECT_EQ(Localization::Localize(r.key, GuiLocalize::CaseType::AllUpper), r.upper) << r.language;
    }
    const std::u32string small = U"abcdefghijklmnopqrstuvwxyzàáâãäçèéêëìíîïñòóôõöùúûüßăâîșşțţąćęłńóśźżğıìò";
    for (const std::string& language : Languages()) {
        // The rule is taken by language name here, so this pass does not depend on which language
        // the table left current.
        const CultureInfo culture = GuiLocalize::GetCultureInfo(language);
        std::set<char32_t> kept;
        for (const auto& [key, text] : Read(files, language)) {
            for (char32_t c : Font::DecodeUtf8(culture.ToUpper(text)))
                if (small.find(c) != std::u32string::npos) kept.insert(c);
        }
        EXPECT_TRUE(kept.empty()) << language << " keeps " << kept.size() << " small letters, first U+" << std::hex
                                  << (kept.empty() ? 0u : static_cast<unsigned>(*kept.begin()));
    }
    // The last row left Italian current in the shared Localization; unloading keeps that from
    // reaching later tests.
    Localization::Unload();
}

// Turns a literal of "key = text" lines into the raw bytes that a language file holds.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(LanguageFiles, AKeyATranslationLacksShowsTheEnglishText) {
    // Stands before the languages are set, so that the fallback line is caught whenever it is
    // logged.
    ConsoleCapture console;
    Localization::SetLanguages(
        {{"English", Bytes("ID_A = Apple\nID_B = Bread\n")}, {"Dutch", Bytes("ID_A = Appel\n")}});
    Localization::SetCurrentLanguage("Dutch");
    EXPECT_EQ(Localization::Localize("ID_A"), "Appel");
    EXPECT_EQ(Localization::Localize("ID_B"), "Bread");
    EXPECT_TRUE(console.Has("Language Dutch: 1 keys shown in English")) << "the fallback is logged";
    // Puts the shipped languages back in place of the two made-up files.
    Localization::SetLanguages(BuiltInLanguages::Files());
    Localization::SetCurrentLanguage("English");
}

} // namespace
} // namespace Quendra
