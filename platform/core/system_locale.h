#pragma once
#include <string>
#include <string_view>

namespace Quendra {

// The languages a desktop locale can name that the game tells apart; the rest are Unknown.
enum class SystemLanguage {
    Unknown,
    English,
    Turkish,
    Portuguese,
    Spanish,
    Thai,
    Korean,
    German,
    French,
    Romanian,
    Indonesian,
    Dutch,
    Polish,
    Italian,
    Japanese,
    Chinese,
    Russian,
    Arabic,
};

// The desktop's locale, as the POSIX environment gives it.
struct SystemLocale {
    // LC_ALL when set and not empty, else LANG; "" when neither is.
    static std::string Current();
    // The language of a locale text such as "de_DE.UTF-8", "th_TH" or "pt"; "C", "POSIX", "" and codes the
    // game does not know are Unknown.
    static SystemLanguage LanguageOf(std::string_view locale);
    static SystemLanguage CurrentLanguage() { return LanguageOf(Current()); }
};

} // namespace Quendra
