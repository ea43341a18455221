#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "frame/localization/gui_localize_case_type.h"
#include "platform/core/event.h"

namespace Quendra {

// The single language dictionary of the game. Player-facing texts are keys beginning "ID_"; a key
// that is missing shows itself. Main thread only.
class Localization {
public:
    // One language file: its name (a LanguageSetting member name) and its bytes.
    struct LanguageFile {
        std::string Name;
        std::vector<uint8_t> Bytes;
    };

    // The key trimmed, then looked up as Get does.
    static std::string Localize(std::string_view key);
    // The key trimmed and looked up, then cased by the current language's culture.
    static std::string Localize(std::string_view key, GuiLocalizeCaseType caseType);
    // A text upper-cased by the current language's culture (every letter, not only ASCII).
    static std::string ToUpper(std::string_view text);
    // The culture code sent or formatted for a language name ("pt-PT" for Portuguese); "en-US" for a
    // name that is no language.
    static std::string GetCountryCodeFromLanguage(std::string_view language);
    // The text under key + " Mobile" when there is one, else the text under the key, else the key.
    static std::string Get(std::string_view key);
    // The key looked up as Get does but in the named language's file, whatever language is loaded; Get's
    // answer when that file is not there or lacks the key.
    static std::string GetIn(std::string_view language, std::string_view key);
    // The language files to choose from, one per language.
    static void SetLanguages(std::vector<LanguageFile> languages);
    // Switches to the named language's file; an unknown or empty name empties the dictionary (keys show)
    // and keeps the reported language.
    static void SetCurrentLanguage(std::string_view name);
    // The name of the loaded language; empty before the first load.
    static const std::string& CurrentLanguage();
    // Reads the file into the dictionary (when forced or another language) and raises OnLocalizeChanged.
    static void Load(const LanguageFile& file, bool force);
    // Replaces the dictionary and raises OnLocalizeChanged.
    static void SetDictionary(std::map<std::string, std::string, std::less<>> entries);
    static void SetEntry(std::string key, std::string text);
    // Back to a fresh process's state: no language loaded, an empty dictionary (keys show).
    static void Unload();
    // The language-change notice; the match clears its subscribers when it loads its room.
    static Event<>& OnLocalizeChanged();
    // "{0}", "{1}" ... of a localized pattern replaced by the arguments, as the texts are written.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
};

} // namespace Quendra
