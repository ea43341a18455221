#pragma once
#include <string>
#include <string_view>

#include "records/web/language_setting.h"

namespace Quendra {

// The case rules of one culture, for the upper- and lower-casing of interface texts: Latin letters
// (with the accented and Central European ones of the shipped languages), Greek and Cyrillic; Turkish
// pairs dotted and dotless i on its own. Scripts without case (Korean, Thai) stay as they are.
class CultureInfo {
public:
    // A culture by its code ("en-US", "tr-TR", ...); any code gets the common rules, Turkish ones its own.
    static CultureInfo Get(std::string_view name);
    // The culture a language's texts are cased with (Portuguese with the Brazilian one); "en-US" for
    // a value outside the languages.
    static CultureInfo ForLanguage(QuendraService::LanguageSetting language);
    // The culture-independent rules (name empty).
    static CultureInfo Invariant();

    const std::string& Name() const { return mName; }
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // The first character upper-cased, the rest unchanged.
    std::string ToTitleFirst(std::string_view text) const;

private:
    explicit CultureInfo(std::string name);
    std::string mName;
    bool mTurkic = false;
};

} // namespace Quendra
