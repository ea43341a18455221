#include "content/languages/built_in_languages.h"

#include "frame/settings/settings_manager.h"

namespace Quendra {

void BuiltInLanguages::Install(std::string_view language) {
    Localization::SetLanguages(Files());
    if (!Localization::CurrentLanguage().empty()) return;
    Localization::SetCurrentLanguage(
        language.empty() ? SettingsManager::LanguageName(SettingsManager::StoredLanguageSetting()) : language);
}

} // namespace Quendra
