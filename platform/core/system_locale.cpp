/*
 * Reads the locale name from the environment and maps its language part to a SystemLanguage.
 * LanguageOf does not touch the environment, so it can be given any locale text.
 */
#include "platform/core/system_locale.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Quendra {

std::string SystemLocale::Current() {
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG answer.
    for (const char* name : {"LC_ALL", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

SystemLanguage SystemLocale::LanguageOf(std::string_view locale) {
    // The language code is the text before the territory, the code set and the modifier.
    const std::size_t end = locale.find_first_of("_-.@");
    // With no separator end is npos and the whole text is the code; "de_DE.UTF-8" gives "de".
    std::string code(locale.substr(0, end));
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the unsigned cast.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 17> kCodes{{
        {"en", SystemLanguage::English},
        {"tr", SystemLanguage::Turkish},
        {"pt", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},
        {"ko", SystemLanguage::Korean},
        {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},
        {"ro", SystemLanguage::Romanian},
        {"id", SystemLanguage::Indonesian},
        {"nl", SystemLanguage::Dutch},
        {"pl", SystemLanguage::Polish},
        {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},
        {"zh", SystemLanguage::Chinese},
        {"ru", SystemLanguage::Russian},
        {"ar", SystemLanguage::Arabic},
    }};
    // The whole code must match, so a three-letter "eng" is Unknown.
    for (const auto& [name, language] : kCodes)
        if (code == name) return language;
    return SystemLanguage::Unknown;
}

} // namespace Quendra
