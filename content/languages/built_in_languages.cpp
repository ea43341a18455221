#include "content/languages/built_in_languages.h"

namespace Quendra {

void BuiltInLanguages::Install(std::string_view language) {
    Localization::SetLanguages(Files());
    if (Localization::CurrentLanguage().empty()) Localization::SetCurrentLanguage(language);
}

} // namespace Quendra
