// Language files: line splitting, comments, "\n" in values, the " Mobile" variants, lookups of keys that
// are missing, malformed lines skipped, and switching between languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include "frame/assets/asset_bundle.h"
#include "frame/loading/loading_manager.h"
#include "frame/localization/byte_reader.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "frame/settings/player_pref_constants.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "records/web/language_setting.h"

namespace Quendra {
namespace {

// Copies the text into raw bytes, the form in which a language file is held, so the file does not
// depend on the text it was built from.
Localization::LanguageFile File(std::string name, std::string_view text) {
    return {std::move(name), std::vector<uint8_t>(text.begin(), text.end())};
}

// Each case installs languages of the same names: without an unload, one case's loaded dictionary would
// answer the next one's lookups when the whole binary runs.
struct LanguageFile : ::testing::Test {
    // Unloading on entry as well as on exit also clears languages left loaded by tests outside
    // this fixture.
    void SetUp() override { Localization::Unload(); }
    void TearDown() override { Localization::Unload(); }
};

TEST_F(LanguageFile, LinesCommentsAndLineBreaks) {
    // Only the first equals sign splits a line, so "ID_B=two = three" keeps "two = three" as its
    // value. The doubled backslash puts a backslash and an n into the file, which the reader turns
    // into a real line break.
    const auto lf = ByteReader(
                        "// comment\nID_A = one\n\nID_B=two = three\nID_C = first\\nsecond\nID_A = again\nno equals "
                        "here\n = no key\n")
                        .ReadDictionary();
    // The same entries with a UTF-8 byte order mark in front, carriage returns, other spacing
    // around the equals signs and no line end after the last entry. ID_A is "again" only if that
    // unfinished last line is read too.
    const auto crlf = ByteReader(
                          "\xEF\xBB\xBF// bom comment\r\nID_A=one\r\n\r\n  // indented comment is a key line\r\nID_B= "
                          "two = three\r\nID_C =first\\nsecond\r\nID_A =again")
                          .ReadDictionary();
    const std::map<std::string, std::string, std::less<>> expected{
        {"ID_A", "again"}, {"ID_B", "two = three"}, {"ID_C", "first\nsecond"}};
    EXPECT_EQ(lf, expected) << "a repeated key keeps its last value; lines without a key are skipped";
    EXPECT_EQ(crlf.at("ID_A"), "again");
    EXPECT_EQ(crlf.at("ID_B"), "two = three");
    EXPECT_EQ(crlf.at("ID_C"), "first\nsecond");
    EXPECT_EQ(crlf.size(), 3u) << "an indented \"//\" line holds no \"=\" and adds nothing";

    // ReadLine passes over the blank first line and drops the tab in front of the next one. The
    // end is reported as nullopt, which keeps it apart from any text a line could hold.
    ByteReader reader(std::string_view("\r\n\tline one\r\n  two  "));
    EXPECT_EQ(reader.ReadLine(), "line one");
    EXPECT_EQ(reader.ReadLine(), "  two  ") << "spaces are kept";
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST_F(LanguageFile, LookupsAndLanguageSwitches) {
    // ID_Ok has both a plain and a " Mobile" entry, while ID_Yes has only the plain one, so the
    // lookups below cover the preferred variant and the fall back to the plain key.
    Localization::SetLanguages(
        {File("English", "ID_Ok = OK\nID_Ok Mobile = Okay\nID_Yes = Yes\n"), File("German", "ID_Yes = Ja\n")});
    Localization::SetCurrentLanguage("English");
    int changes = 0;
    // The handler is added after the switch to English, so the count of 1 checked below stands for
    // the switch to German alone.
    EventConnection token = Localization::OnLocalizeChanged().Add([&] { ++changes; });
    EXPECT_EQ(Localization::Localize("ID_Ok"), "Okay") << "the mobile variant wins";
    EXPECT_EQ(Localization::Localize("  ID_Yes "), "Yes") << "Localize trims the key";
    EXPECT_EQ(Localization::Get(" ID_Yes"), " ID_Yes") << "Get does not";
    EXPECT_EQ(Localization::Localize("ID_Missing"), "ID_Missing");

    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(Localization::Localize("ID_Yes"), "Ja");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(changes, 1);
    // A switch to an unknown name has a split result: lookups no longer find any German text, yet
    // CurrentLanguage still reports the last language that was really installed.
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(Localization::Localize("ID_Yes"), "ID_Yes") << "an unknown language shows the keys";
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    // Disconnected ahead of the last switch, so that the handler, which refers to a local counter,
    // is not called again.
    token.Disconnect();
    Localization::SetCurrentLanguage("English");
}

// The content host's language bundle brings the chosen language's file; one that holds only English leaves the
// chosen translation showing instead of putting English texts under a German setting.
TEST_F(LanguageFile, ADownloadedBundleReplacesOnlyTheChosenLanguagesTexts) {
    // The process id keeps test runs that overlap in time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quendra_bundle_language_" + std::to_string(::getpid()));
    SettingsStore::StartShared(folder);
    Localization::SetLanguages({File("English", "ID_Yes = Yes\n"), File("German", "ID_Yes = Ja\n")});
    Localization::SetCurrentLanguage("German");
    // The chosen language is held both in the live table and in the stored setting; both say
    // German here, so they agree when a bundle is applied.
    SettingsStore::Shared().SetInt(PlayerPrefConstants::KEY_LANGUAGESETTINGS,
                                   static_cast<int>(QuendraService::LanguageSetting::German));
    const auto bundle = [](const char* assets) {
        std::string error;
        auto read = AssetBundle::Read(std::string("{\"Assets\": {") + assets + "}}", error);
        EXPECT_TRUE(read) << error;
        return *read;
    };
    LoadingManager::ApplyLanguageBundle(bundle(R"("Assets/Resources/Localization/English.txt": "ID_Yes = Yes!")"));
    EXPECT_EQ(Localization::Localize("ID_Yes"), "Ja");
    LoadingManager::ApplyLanguageBundle(bundle(R"("Assets/Resources/Localization/German.txt": "ID_Yes = Jawohl")"));
    EXPECT_EQ(Localization::Localize("ID_Yes"), "Jawohl");
    // The store is stopped first, so it is not left running on a folder that has been removed.
    SettingsStore::StopShared();
    std::filesystem::remove_all(folder);
}

// Turkish pairs i with the dotted capital U+0130 and the dotless U+0131 with plain I, so the same
// text "istanbul" must get a different first capital in English and Turkish. The Polish row checks
// that letters of more than one byte are converted as whole characters.
TEST_F(LanguageFile, CaseConversionsFollowTheLanguagesCulture) {
    using Case = GuiLocalize::CaseType;
    Localization::SetLanguages(
        {File("English", "ID_T = istanbul\n"), File("Turkish", "ID_T = istanbul\n"), File("Polish", "ID_T = żółć\n")});
    struct Row {
        const char* language;
        Case caseType;
        const char* expected;
    };
    for (const Row& r : {Row{"English", Case::AllUpper, "ISTANBUL"}, Row{"Turkish", Case::AllUpper, "\u0130STANBUL"},
                         Row{"Turkish", Case::TitleCase, "\u0130stanbul"}, Row{"English", Case::TitleCase, "Istanbul"},
                         Row{"English", Case::None, "istanbul"}, Row{"Polish", Case::AllUpper, "ŻÓŁĆ"}}) {
        Localization::SetCurrentLanguage(r.language);
        // The spaces around the key check that the overload with a case type trims its key as
        // well.
        EXPECT_EQ(Localization::Localize(" ID_T ", r.caseType), r.expected)
            << r.language << " " << static_cast<int>(r.caseType);
    }
    Localization::SetCurrentLanguage("Turkish");
    EXPECT_EQ(GuiLocalize::ProcessCaseType("ILIK", Case::AllLower), "\u0131l\u0131k")
        << "Turkish capital I lowers to dotless";
    EXPECT_EQ(GuiLocalize::ProcessCaseType("", Case::TitleCase), "");
    // The two lookups differ for the same name: Portuguese gives pt-BR as the culture but pt-PT as
    // the country code. They also fall back differently, since an unknown name gets the invariant
    // culture from one and en-US from the other.
    EXPECT_EQ(GuiLocalize::GetCultureInfo("Portuguese").Name(), "pt-BR");
    EXPECT_EQ(Localization::GetCountryCodeFromLanguage("Portuguese"), "pt-PT");
    EXPECT_EQ(Localization::GetCountryCodeFromLanguage("Klingon"), "en-US");
    EXPECT_EQ(GuiLocalize::GetCultureInfo("Klingon").Name(), "") << "the invariant culture";
    Localization::SetCurrentLanguage("English");
}

TEST_F(LanguageFile, LocalizedFieldsFollowKeyVariantFormatAndSwitches) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Localization::SetLanguages({File("English", "ID_Lv = level {0}\nID_Alt = other\n"),
                                File("German", "ID_Lv = Stufe {0}\nID_Alt = andere\n")});
    Localization::SetCurrentLanguage("English");
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<UI::Text>();
    auto* label = go->AddComponent<GuiLocalize>();
    label->Key = "ID_Lv";
    label->Format = "7";
    label->LocaleCase = GuiLocalize::CaseType::TitleCase;
    // The label is filled by this step, without a direct call to Localize: the table gives "level
    // {0}", the format puts 7 in the slot, and title case raises the first letter.
    engine.Step(1.0 / 60);
    EXPECT_EQ(text->GetText(), "Level 7") << "applied when it starts";
    label->ZuhmelKey = "ID_Alt";
    label->Localize();
    EXPECT_EQ(text->GetText(), "Other") << "the variant key wins; a text without {0} ignores the format";

    // A switch while the label is hidden reaches it when it shows again.
    go->SetActive(false);
    Localization::SetCurrentLanguage("German");
    // The stale text proves that showing the label writes it again. No engine step runs between
    // SetActive and the check, so the refresh has to happen within SetActive itself.
    text->SetText("stale");
    go->SetActive(true);
    EXPECT_EQ(text->GetText(), "Andere");
    EXPECT_EQ(label->AppliedLanguage(), "German");
    // Both keys have to be cleared, because with only the variant gone the label would go back to
    // ID_Lv.
    label->ZuhmelKey.clear();
    label->Key.clear();
    label->Localize();
    EXPECT_EQ(text->GetText(), "") << "no key, no text";
    Localization::SetCurrentLanguage("English");
}

} // namespace
} // namespace Quendra
