#pragma once
#include <vector>
#include "frame/localization/localization.h"

namespace Quendra {

// The language files shipped with the game, named after their LanguageSetting member ("English" ...).
class BuiltInLanguages {
public:
    static std::vector<Localization::LanguageFile> Files();
    // Hands the files to Localization and switches to the named language (the stored one when none is
    // named) when none is loaded yet.
    static void Install(std::string_view language = {});
};

} // namespace Quendra
